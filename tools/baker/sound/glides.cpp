// The two instruments that the sound font lacks: a slide whistle for pops and bounces, and air for whooshes.
#include <cmath>
#include <numbers>
#include <random>

#include "sound/instruments.h"

namespace baker {
namespace {

using std::numbers::pi;

constexpr double kWhistleAttack = 0.12;  // Shares of the note's length.
constexpr double kAirAttack = 0.45;
constexpr double kWhistleOvertone = 0.15;
constexpr double kAirDamping = 0.7;

double RadiansPerFrame(double pitch) { return 2 * pi * 440 * std::exp2((pitch - 69) / 12) / kSampleRate; }

// Swells until `attack` and dies away until 1, without a corner.
double Envelope(double progress, double attack) {
  const double height = progress < attack ? progress / attack : (1 - progress) / (1 - attack);
  return (1 - std::cos(pi * height)) / 2;
}

// `oscillator` gives the next sample for a frequency in radians per frame.
void Glide(const Voice& voice, Wave& wave, double attack, auto oscillator) {
  for (const Note& note : voice.notes) {
    const size_t start = wave.FramesIn(note.start), length = wave.FramesIn(note.length);
    for (size_t i = 0; i < length && start + i < wave.Frames(); ++i) {
      const double progress = static_cast<double>(i) / length;
      const double pitch = std::lerp(note.pitch, note.endPitch, progress);
      const double sample = oscillator(RadiansPerFrame(pitch)) * Envelope(progress, attack);
      wave.channels[0][start + i] += sample * (1 - voice.pan);
      wave.channels[1][start + i] += sample * (1 + voice.pan);
    }
  }
}

// A state-variable filter.
struct BandPass {
  double low = 0, band = 0;

  double operator()(double input, double frequency) {
    low += frequency * band;
    band += frequency * (input - low - kAirDamping * band);
    return band;
  }
};

}  // namespace

void PlayWhistle(const Voice& voice, Wave& wave) {
  Glide(voice, wave, kWhistleAttack, [phase = 0.0](double frequency) mutable {
    phase += frequency;
    return std::sin(phase) + kWhistleOvertone * std::sin(2 * phase);
  });
}

void PlayAir(const Voice& voice, Wave& wave) {
  std::mt19937 random;
  BandPass first, second;
  Glide(voice, wave, kAirAttack, [&](double frequency) {
    const double noise = 2.0 * random() / random.max() - 1;
    return second(first(noise, frequency), frequency);
  });
}

}  // namespace baker
