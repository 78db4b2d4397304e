#pragma once

#include <string_view>
#include <utility>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

// The burst of a tapped dot. The first one serves the whole run; later ones destroy their objects.
class ParticleController : public engine::Component {
 public:
  static inline engine::Ref<ParticleController> Instance;

  engine::Ref<engine::ParticleSystem> particleOnTap;

  // Plays the burst at the marker, in the colour of the open level's pack.
  void ParticlePlay(const engine::SpriteRenderer& tap);

 protected:
  void Created() override;

 private:
  static constexpr std::pair<std::string_view, std::string_view> packColors[] = {
      {"animals", "#ea3265"},     {"christmas", "#f65740"}, {"dinosaurs", "#a6ebff"},
      {"fairy_tales", "#ff8bc9"}, {"halloween", "#c9daf5"}, {"profession", "#3985d1"},
      {"space", "#ffe656"},       {"sweets", "#08d9d3"},    {"underwater", "#fa75c2"},
  };
};
