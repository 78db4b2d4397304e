/*
 * Starts the whole game at a chosen scene and steps it until that scene has settled, with a throw
 * from Start when it is not reached; the lookups read the running game without stepping it.
 */
#include "support/game_test.h"

#include "engine/audio/audio_system.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.6f;

}  // namespace

void GameTest::Start(const std::string& scene) {
  settings.scene = scene;
  Restart();
  LaunchGame();
  const std::string target = scene.empty() ? "MainMenu_Remaster" : scene;
  if (!Reach(target)) throw std::runtime_error("start-up ended in " + Scenes::ActiveName() + ", not in " + target);
}

bool GameTest::Reach(std::string_view scene, float seconds) {
  if (!StepUntil([&] { return Scenes::ActiveName() == scene; }, seconds)) return false;
  // At 60 frames a second 0.6 s is 36 more frames, run only once the scene is active.
  StepSeconds(kFadeSeconds);
  return true;
}

bool GameTest::IsHeard(std::string_view clip) {
  return std::ranges::count(Service<AudioSystem>().AudibleClipNames(), clip) > 0;
}

Object& GameTest::Named(std::string_view name) {
  Object* object = Scenes::FindObject(name);
  if (!object) throw std::runtime_error(fmt::format("{} has no active object \"{}\"", Scenes::ActiveName(), name));
  return *object;
}
