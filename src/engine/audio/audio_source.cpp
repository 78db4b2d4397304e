/*
 * Starts playbacks and keeps them in step with the source's fields. Begin adds each new one to
 * `_playbacks`, PassOnSettings copies the fields into their states, and LateUpdate drops those
 * that are over. `_ofClip` marks the one started by Play, which may loop and is replaced by the
 * next Play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"
#include "engine/core/object.h"

namespace engine {
namespace {

Ref<AudioListener> listener;

Vec2 ListenerPosition() { return listener ? listener->GetObject().Position() : Vec2(); }

}  // namespace

void AudioListener::Enabled() { listener = this; }

void AudioListener::Disabled() {
  // Disabling an older listener must not silence the newer one that took its place.
  if (listener == this) listener = nullptr;
}

void AudioSource::Play() {
  // The old playback stops even if Begin then refuses to start another.
  if (_ofClip) _ofClip->Stop();
  _ofClip = Begin(clip);
  // Applied at once, so the sound does not begin with other settings than the source's.
  PassOnSettings();
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot) {
  Begin(shot);
  PassOnSettings();
}

void AudioSource::Stop() { std::ranges::for_each(_playbacks, &Playback::Stop); }
void AudioSource::Pause() { std::ranges::for_each(_playbacks, &Playback::Pause); }
void AudioSource::UnPause() { std::ranges::for_each(_playbacks, &Playback::Resume); }
bool AudioSource::IsPlaying() const { return std::ranges::any_of(_playbacks, &Playback::IsPlaying); }

void AudioSource::Enabled() {
  if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
  std::erase_if(_playbacks, [](const auto& playback) { return playback->state.IsOver(); });
  PassOnSettings();
}

std::shared_ptr<Playback> AudioSource::Begin(Ref<AudioClip> sound) {
  if (!sound || !enabled || !GetObject().IsActiveInHierarchy()) return nullptr;
  return _playbacks.emplace_back(Playback::Start(*sound));
}

void AudioSource::PassOnSettings() {
  for (const auto& playback : _playbacks) {
    VoiceState& state = playback->state;
    state.volume = Clamp01(volume);
    state.pitch = pitch;
    // One-shots do not loop, whatever `loop` says.
    state.loop = loop && playback == _ofClip;
    state.priority = priority;
    // Cleared first, so that turning `spatial` off takes effect on sounds already playing.
    state.placement.reset();
    if (spatial) state.placement = {GetObject().Position() - ListenerPosition(), minDistance, maxDistance};
  }
}

}  // namespace engine
