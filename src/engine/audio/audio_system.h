#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/playback.h"
#include "engine/core/service.h"

namespace engine {

// Moves all playbacks along, and hands them to the output at the end of each frame. Reached as Service<AudioSystem>().
class AudioSystem : public System {
 public:
  AudioSystem();

  void Add(std::shared_ptr<Playback> playback);

  // The names of the clips playing at a volume above 0, oldest first.
  std::vector<std::string> AudibleClipNames() const;

  // A headless engine mixes nothing until this is called.
  void StartRecording();
  // What was mixed since the last call: 44.1 kHz, left and right in turn.
  std::vector<float> TakeRecording();

 private:
  void Run(Phase phase) override;
  void ApplicationPaused(bool paused) override;
  void Submit(double seconds);

  std::map<int, std::shared_ptr<Playback>> _playbacks;
  int _lastNumber = 0;
  std::vector<float> _recording;
  std::unique_ptr<AudioOutput> _output;
};

}  // namespace engine
