#pragma once

#include "engine/render/drawable.h"

namespace engine {

// Bursts of small pictures that fly outwards from the object, slow down, fall and fade. Lengths are in the object's own
// units, and `color` is the start colour. Particles already in flight stay behind when the object moves.
class ParticleSystem : public Renderer {
 public:
  struct Range {
    float min, max;
  };

  // Each particle takes one of them.
  std::vector<Sprite> sprites;
  int burstCount = 16;
  float startRadius = 0;
  Range lifetime{0.5f, 0.9f};
  Range speed{2, 4};
  Range size{0.2f, 0.4f};
  // Degrees per second.
  Range spin{-180, 180};
  float gravity = 0;
  // How fast a particle slows down: after a second it has exp(-drag) of its speed left.
  float drag = 2;
  bool playOnEnable = false;

  void Play();
  bool IsPlaying() const { return !_particles.empty(); }

  void Draw(Painter& painter) override;
  Rect LocalBounds() const override { return {}; }

 protected:
  void Enabled() override;
  void Update() override;
  void Disabled() override { _particles.clear(); }

 private:
  struct Particle {
    // Where in the world its burst began; `offset` counts from there.
    Vec2 origin, offset, velocity;
    float size, spin, lifetime, age;
    Color color;
    size_t sprite;
  };

  std::vector<Particle> _particles;
};

}  // namespace engine
