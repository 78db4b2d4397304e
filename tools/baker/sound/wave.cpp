/*
 * Measures and reshapes waves in place: loudness, peak, length, fades and mixing. The helpers
 * first find a peak or an energy over all channels together, and one gain is then applied to every
 * channel, which keeps the balance between left and right. They count on channels of equal length.
 */
#include "sound/wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

constexpr double kLoudnessWindowSeconds = 0.3;
constexpr float kHighestPeak = 0.66f;
constexpr float kInaudibleShareOfPeak = 0.006f;
constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.03;

float PeakAt(const Wave& wave, size_t frame) {
  float peak = 0;
  for (const auto& channel : wave.channels) peak = std::max(peak, std::abs(channel[frame]));
  return peak;
}

float Peak(const Wave& wave) {
  float peak = 0;
  for (size_t frame = 0; frame < wave.Frames(); ++frame) peak = std::max(peak, PeakAt(wave, frame));
  return peak;
}

double EnergyAt(const Wave& wave, size_t frame) {
  double sum = 0;
  for (const auto& channel : wave.channels) sum += channel[frame] * channel[frame];
  return sum;
}

double LoudestRms(const Wave& wave) {
  const size_t window = wave.FramesIn(kLoudnessWindowSeconds);
  double energy = 0, most = 0;
  for (size_t frame = 0; frame < wave.Frames(); ++frame) {
    // Slides the window in a single pass: the new frame's energy comes in and that of the frame
    // just left behind goes out. At 44100 Hz the window is 13230 frames.
    energy += EnergyAt(wave, frame) - (frame >= window ? EnergyAt(wave, frame - window) : 0);
    most = std::max(most, energy);
  }
  // Divides by the whole window even if the wave is shorter, so a very short sound counts as
  // quieter than it is.
  return std::sqrt(most / (window * wave.channels.size()));
}

void Amplify(Wave& wave, float gain) {
  for (auto& channel : wave.channels) {
    for (float& sample : channel) sample *= gain;
  }
}

// The first sample becomes 0 and the gain rises evenly from there. Given a reverse iterator it
// fades the end out instead. There must be at least `length` samples.
void Ramp(auto samples, size_t length) {
  for (size_t i = 0; i < length; ++i) samples[i] *= static_cast<float>(i) / length;
}

}  // namespace

void Wave::Resize(size_t frames) {
  for (auto& channel : channels) channel.resize(frames);
}

Wave StereoSilence(double seconds) {
  Wave wave{.channels = {{}, {}}};
  wave.Resize(wave.FramesIn(seconds));
  return wave;
}

void Mix(Wave& into, const Wave& other) {
  for (size_t c = 0; c < into.channels.size(); ++c) {
    // Stops at the shorter of the two, so `into` keeps its length.
    std::ranges::transform(into.channels[c], other.channels[c], into.channels[c].begin(), std::plus());
  }
}

void SetLoudness(Wave& wave, double decibels) {
  const double rms = LoudestRms(wave);
  // Near silence would need an enormous gain, or a division by zero. For a real sound, -18
  // decibels mean an RMS of about 0.126.
  if (rms < 1e-5) throw std::runtime_error("a voice makes no sound");
  Amplify(wave, std::pow(10, decibels / 20) / rms);
}

// A peak of 0.8 gives a gain of 0.825, while a peak under the limit gives 1, so quiet waves are
// not raised.
void LeaveHeadroom(Wave& wave) { Amplify(wave, std::min(1.f, kHighestPeak / Peak(wave))); }

void FoldTail(Wave& wave, size_t frames) {
  for (auto& channel : wave.channels) {
    // The remainder lets a tail longer than the clip wrap more than once: with 100 frames, frame
    // 230 is added to frame 30.
    for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
  }
  wave.Resize(frames);
}

void TrimAndSoften(Wave& wave) {
  const float inaudible = Peak(wave) * kInaudibleShareOfPeak;
  size_t end = wave.Frames();
  while (end > 0 && PeakAt(wave, end - 1) < inaudible) --end;
  // The fade-out gets its own frames after the last audible one, either quiet samples that were
  // there or added silence, so it does not eat into the sound. They also make even an empty wave
  // long enough for both ramps.
  wave.Resize(end + wave.FramesIn(kReleaseSeconds));
  for (auto& channel : wave.channels) {
    Ramp(channel.begin(), wave.FramesIn(kAttackSeconds));
    Ramp(channel.rbegin(), wave.FramesIn(kReleaseSeconds));
  }
}

}  // namespace baker
