/*
 * Moves a playback's position along by the engine's time and guards its changes of phase.
 */
#include "engine/audio/playback.h"

#include "engine/audio/audio_system.h"

namespace engine {

std::shared_ptr<Playback> Playback::Start(const AudioClip& clip) {
  auto playback = std::make_shared<Playback>(clip);
  Service<AudioSystem>().Add(playback);
  return playback;
}

void Playback::Advance(double seconds) {
  if (!IsPlaying()) return;
  state.seconds += seconds * state.pitch;
  // In a clip of 2 seconds, 2.15 wraps to 0.15, so a loop does not reach the end below.
  if (state.loop) state.seconds = std::fmod(state.seconds, _length);
  if (state.seconds >= _length) Enter(Phase::kEnded);
}

void Playback::Enter(Phase phase) {
  // Ended and stopped are final.
  if (!state.IsOver()) state.phase = phase;
}

}  // namespace engine
