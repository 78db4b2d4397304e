#pragma once

#include <cmath>

#include "engine/audio/audio_system.h"
#include "support/engine_test.h"

// An engine whose sound is really mixed.
class ListeningTest : public EngineTest {
 protected:
  using Samples = std::vector<float>;
  enum Channel { kLeft, kRight };

  static engine::AudioSystem& Audio() { return engine::Service<engine::AudioSystem>(); }
  static std::vector<std::string> Audible() { return Audio().AudibleClipNames(); }

  void Launch() override { Audio().StartRecording(); }

  // Runs for that long and gives what was mixed meanwhile.
  Samples Listen(float seconds) {
    Audio().TakeRecording();
    StepSeconds(seconds);
    return Audio().TakeRecording();
  }

  // How loud it is once a change of volume has taken hold.
  double Loudness() {
    Step(2);
    return Rms(Listen(0.2f));
  }

  static double Rms(const Samples& samples, Channel channel = kLeft) {
    double sum = 0;
    for (size_t i = channel; i < samples.size(); i += 2) sum += samples[i] * samples[i];
    return std::sqrt(sum / (samples.size() / 2));
  }

  static constexpr double kSilent = 0.0001;
  static constexpr double kHeard = 0.005;
};
