/*
 * Play adds a burst to the particles in flight, Update moves and ages them, and Draw works out
 * scale and fade from age alone. An origin is a world point, while offset and velocity are in the
 * object's units; the two meet only in Draw.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Shares of a particle's life.
constexpr float kGrowing = 0.12f;
constexpr float kVanishing = 0.45f;

float Pick(ParticleSystem::Range range) { return Random::Range(range.min, range.max); }

}  // namespace

void ParticleSystem::Play() {
  // Without sprites the remainder taken below would divide by zero.
  if (sprites.empty()) return;
  for (int i = 0; i < burstCount; ++i) {
    // Each gets its own slice of the circle, so that a burst is never lopsided.
    const float angle = Radians(360 * (float(i) + Random::Range(0.f, 1.f)) / float(burstCount));
    const Vec2 direction(std::cos(angle), std::sin(angle));
    _particles.push_back({GetObject().Position(), direction * startRadius, direction * Pick(speed), Pick(size),
                          Pick(spin), Pick(lifetime), 0, color, size_t(i) % sprites.size()});
  }
  // Side by side, the particles of one picture make one draw call.
  std::ranges::stable_sort(_particles, {}, &Particle::sprite);
}

void ParticleSystem::Enabled() {
  if (playOnEnable) Play();
}

void ParticleSystem::Update() {
  const float seconds = Time::Delta();
  for (Particle& particle : _particles) {
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    particle.velocity = particle.velocity * std::exp(-drag * seconds) - Vec2(0, gravity * seconds);
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(Painter& painter) {
  if (_particles.empty()) return;
  const Affine toLocal = GetObject().LocalToWorld().Inverse();
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    // This stays 1 until 55% of the life has passed, then falls to 0. At 77.5% it is 0.5, which
    // gives half the alpha and three quarters of the size.
    const float left = Clamp01((1 - life) / kVanishing);
    const float scale = particle.size * Clamp01(life / kGrowing) * Lerp(0.5f, 1.f, left);
    const Sprite& sprite = sprites.at(particle.sprite);
    // The added 1 tilts particles from the start: a spin of 90 begins at 90 degrees and reaches
    // 135 after half a second.
    const Affine placement =
        Affine::From(toLocal.Point(particle.origin) + particle.offset, particle.spin * (1 + particle.age), Vec2(scale));
    painter.Quad(sprite, Rect::Around({}, sprite.Size() / sprite.Size().x),
                 particle.color.WithAlpha(particle.color.a * left), {{0, 0}, {1, 1}}, placement);
  }
}

}  // namespace engine
