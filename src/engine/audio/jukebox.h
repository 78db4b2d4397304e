#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class Playback;

struct PlayOptions {
  float volume = 1;
  bool loop = false;
  // Lets the entry survive the loading of a scene.
  bool persist = false;
};

// Plays clips that belong to no object. It keeps an entry for each started clip, in one of three lists that have a
// volume each. Music fades in and out over a second.
class Jukebox {
 public:
  enum List { kMusic, kSounds, kUiSounds };
  class Entry;

  static constexpr int kNoId = -1;

  // Starts a new entry and returns its id, or kNoId without a clip.
  static int Play(List list, Ref<AudioClip> clip, PlayOptions options = {});

  // The clip's newest entry. An entry is gone in the frame after it has ended or faded out.
  static Ref<Entry> Find(List list, Ref<AudioClip> clip);
  // Looks among music, then sounds, then UI sounds.
  static Ref<Entry> Find(Ref<AudioClip> clip);

  static float Volume(List list);
  static void SetVolume(List list, float volume);

  static void PauseAllMusic();
  static void ResumeAllMusic();
  static void StopAllMusic();

 private:
  class Lists;
};

class Jukebox::Entry : public Tracked {
 public:
  const int id;

  Entry(int entryId, List list, AudioClip& clip, PlayOptions options);

  // False when paused, and from the moment it is stopped, although music is still heard fading out.
  bool IsPlaying() const;
  // Goes on from where it is, or from the beginning if it had ended.
  void Play();
  void Stop();

 private:
  friend class Jukebox;

  void Fade(float seconds);
  void PassOnVolume();

  List _list;
  Ref<AudioClip> _clip;
  PlayOptions _options;
  long _firstFrame;
  std::shared_ptr<Playback> _playback;
  float _fade = 0;  // From 0, silent, to 1.
  bool _fadingOut = false;
};

}  // namespace engine
