#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class Playback;

// The ear for spatial sources: the one enabled last. Without any, they are heard from the origin.
class AudioListener : public Component {
 protected:
  void Enabled() override;
  void Disabled() override;
};

// Plays clips while it is enabled and its object active. Changes to its fields reach what is already playing.
class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  // When too much sounds at once, the highest numbers give way.
  int priority = kDefaultPriority;

  // A spatial source is heard from its side, and beyond `minDistance` half as loud at twice the distance, up to
  // `maxDistance`. There is no Doppler effect and no reverberation.
  bool spatial = false;
  float minDistance = 1;
  float maxDistance = 500;

  static constexpr int kDefaultPriority = 128;

  // Starts `clip` from its beginning.
  void Play();
  // Plays a clip once, over whatever else this source plays.
  void PlayOneShot(Ref<AudioClip> shot);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

 protected:
  void Enabled() override;
  void LateUpdate() override;
  void Disabled() override { Stop(); }

 private:
  std::shared_ptr<Playback> Begin(Ref<AudioClip> sound);
  void PassOnSettings();

  std::shared_ptr<Playback> _ofClip;
  std::vector<std::shared_ptr<Playback>> _playbacks;
};

}  // namespace engine
