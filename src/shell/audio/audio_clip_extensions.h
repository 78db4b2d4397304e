#pragma once

#include "engine/audio/audio_clip.h"

// Plays clips on the engine's jukebox. Each play returns the id of the entry, or -1 without a clip.
class AudioClipExtensions {
 public:
  using Clip = engine::Ref<engine::AudioClip>;

  static int PlayMusic(Clip audioClip, float volume = 1, bool loop = false, bool persist = false);
  static int PlaySound(Clip audioClip, float volume = 1, bool loop = false);

  // These two use the clip's entry if it still has one.
  static int PlayMusicIfNotPlaying(Clip audioClip, float volume = 1, bool loop = false, bool persist = false);
  static int PlaySoundIfNotPlaying(Clip audioClip, float volume = 1, bool loop = false);

  // Stop leaves a paused entry alone; StopSound does not.
  static void Stop(Clip audioClip);
  static void StopSound(Clip audioClip);
};
