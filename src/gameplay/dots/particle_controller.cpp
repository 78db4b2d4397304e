/*
 * Keeps one burst across scenes and, for each tap, moves it to the marker, tints it and plays it.
 */
#include "gameplay/dots/particle_controller.h"

#include "engine/core/scenes.h"

using namespace engine;

void ParticleController::Created() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  GetObject().KeepAcrossScenes();
}

void ParticleController::ParticlePlay(const SpriteRenderer& tap) {
  particleOnTap->GetObject().SetPosition(tap.GetObject().Position());
  for (const auto& [pack, color] : packColors) {
    // The first pack name found in the scene's name wins; without one, the last colour stays.
    if (Scenes::ActiveName().find(pack) == std::string::npos) continue;
    particleOnTap->color = Color::Parse(color).value();
    break;
  }
  particleOnTap->Play();
}
