#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_state.h"

namespace engine {

// One playing of a clip. It follows the engine's clock, so the game behaves alike with and without a sound card.
class Playback {
 public:
  using Phase = VoiceState::Phase;

  // Plays until it ends or is stopped, whether or not the caller keeps it.
  static std::shared_ptr<Playback> Start(const AudioClip& clip);

  const std::string clipName;
  VoiceState state;

  explicit Playback(const AudioClip& clip) : clipName(clip.name), state{clip.ogg}, _length(clip.length) {}

  bool IsPlaying() const { return state.phase == Phase::kPlaying; }
  bool IsPaused() const { return state.phase == Phase::kPaused; }
  void Pause() { Enter(Phase::kPaused); }
  void Resume() { Enter(Phase::kPlaying); }
  void Stop() { Enter(Phase::kStopped); }
  void Advance(double seconds);

 private:
  void Enter(Phase phase);

  double _length;
};

}  // namespace engine
