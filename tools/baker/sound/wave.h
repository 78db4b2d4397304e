#pragma once

#include <string>
#include <vector>

namespace baker {

constexpr int kSampleRate = 44100;

// Sound as samples between -1 and 1. All channels are equally long.
struct Wave {
  int rate = kSampleRate;
  std::vector<std::vector<float>> channels;

  size_t Frames() const { return channels.front().size(); }
  size_t FramesIn(double seconds) const { return static_cast<size_t>(seconds * rate + 0.5); }
  void Resize(size_t frames);
};

Wave StereoSilence(double seconds);
void Mix(Wave& into, const Wave& other);

// Scales the wave so that its loudest 0.3 s lie `decibels` from full scale.
void SetLoudness(Wave& wave, double decibels);

// Turns the whole wave down if its peak leaves no room for the encoder, or for other sounds played over it.
void LeaveHeadroom(Wave& wave);

// Cuts the wave to `frames` and adds what was cut onto its start, so that the end runs into the start.
void FoldTail(Wave& wave, size_t frames);

// Drops the inaudible tail, and eases both ends so that neither clicks.
void TrimAndSoften(Wave& wave);

std::string EncodeOgg(const Wave& wave, float quality);

}  // namespace baker
