/*
 * Forwards clips to the jukebox, choosing the music or the sound list for playing. The stopping
 * calls look a clip up without naming a list.
 */
#include "shell/audio/audio_clip_extensions.h"

#include "engine/audio/jukebox.h"

using namespace engine;

namespace {

// The options count only when a new entry is made. A clip already playing at volume 1 stays at 1
// when asked for at 0.5, and the id of its entry is returned; an entry that is not playing is
// started again.
int PlayIfNotPlaying(Jukebox::List list, Ref<AudioClip> clip, PlayOptions options) {
  const auto entry = Jukebox::Find(list, clip);
  if (!entry) return Jukebox::Play(list, clip, options);
  if (!entry->IsPlaying()) entry->Play();
  return entry->id;
}

}  // namespace

int AudioClipExtensions::PlayMusic(Clip audioClip, float volume, bool loop, bool persist) {
  return Jukebox::Play(Jukebox::kMusic, audioClip, {volume, loop, persist});
}

int AudioClipExtensions::PlaySound(Clip audioClip, float volume, bool loop) {
  return Jukebox::Play(Jukebox::kSounds, audioClip, {volume, loop});
}

int AudioClipExtensions::PlayMusicIfNotPlaying(Clip audioClip, float volume, bool loop, bool persist) {
  return PlayIfNotPlaying(Jukebox::kMusic, audioClip, {volume, loop, persist});
}

int AudioClipExtensions::PlaySoundIfNotPlaying(Clip audioClip, float volume, bool loop) {
  return PlayIfNotPlaying(Jukebox::kSounds, audioClip, {volume, loop});
}

void AudioClipExtensions::Stop(Clip audioClip) {
  if (const auto entry = Jukebox::Find(audioClip); entry && entry->IsPlaying()) entry->Stop();
}

void AudioClipExtensions::StopSound(Clip audioClip) {
  if (const auto entry = Jukebox::Find(audioClip)) entry->Stop();
}
