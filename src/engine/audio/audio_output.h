#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice_state.h"

namespace engine {

// Where the sound goes. The game never waits for it and never hears back from it.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Called once a frame with the state of every voice, and the time that the frame stands for.
  virtual void Submit(VoiceStates states, double seconds) = 0;
};

// Opens the card and feeds it on a thread of its own, so a slow frame makes no gap. Without a card it stays silent.
std::unique_ptr<AudioOutput> OpenSoundCardOutput();

// Mixes in step with the frames and appends to `samples`: 44.1 kHz, left and right in turn.
std::unique_ptr<AudioOutput> OpenRecordingOutput(std::vector<float>& samples);

}  // namespace engine
