#pragma once

#include <span>

#include "engine/audio/voice.h"

namespace engine {

// An OpenAL device and the voices on it. There is at most one at a time, and it stays on one thread.
class Mixer {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Null if there is no such device.
  static std::unique_ptr<Mixer> OpenSoundCard();
  static std::unique_ptr<Mixer> OpenLoopback();
  ~Mixer();

  // Voices that `changes` does not name go on as they were.
  void Update(const VoiceStates& changes, double elapsedSeconds);

  // Loopback only: mixes the next samples, left and right in turn.
  void Render(std::span<float> samples);

 private:
  struct Device;

  static std::unique_ptr<Mixer> Open(Device device, const int* attributes);
  void Apply(int number, const VoiceState& state);
  bool MakeRoomFor(int priority);

  std::unique_ptr<Device> _device;
  std::map<int, Voice> _voices;
  int _newestVoice = 0;
};

}  // namespace engine
