/*
 * Ties the saved audio settings to the clips that are playing. One controller serves as settings,
 * sound player and music player, and sounds and music share one map and one run of codes, so the
 * music calls can forward to the sound ones. The sources themselves live on the presenter's
 * object, which the controller reaches through a reference that Dispose clears.
 */
#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "shell/audio/audio_interfaces.h"
#include "shell/audio/savable_value.h"

namespace EngineUtils::SoundManager::Audio {

// Keeps the "AUDIO" object, which carries the controller's sources, across scenes.
class AudioPresenter : public engine::Component {
 public:
  // Belongs to a scene and can become empty when that scene goes; SetAudioListenerToPosition then
  // looks for another.
  engine::Ref<engine::AudioListener> AudioListener;

 protected:
  // Without this a scene change would destroy the sources, and music would stop with the scene
  // that started it.
  void Created() override { GetObject().KeepAcrossScenes(); }
};

class AudioController : public engine::Tracked, public IAudioController, public IAudioPlayer, public IMusicPlayer {
 public:
  // A new controller that lives for the rest of the run.
  static AudioController& Create();
  AudioController();

  void SetSoundEnabled(bool isEnable) override { Switch(soundEnabled, isEnable); }
  void SetMusicEnabled(bool isEnabled) override { Switch(musicEnabled, isEnabled); }
  void SetSoundVolume(float volume) override { SetVolume(soundVolume, volume); }
  void SetMusicVolume(float volume) override { SetVolume(musicVolume, volume); }
  bool IsSoundEnabled() const override { return soundEnabled.Value(); }
  bool IsMusicEnabled() const override { return musicEnabled.Value(); }
  float SoundVolume() const override { return soundVolume.Value(); }
  float MusicVolume() const override { return musicVolume.Value(); }
  void Dispose() override;

  int PlayAudioClip2D(engine::Ref<engine::AudioClip> clip, float volumeProportion = 1, bool looped = false) override;
  int PlayAudioClip3D(engine::Ref<engine::AudioClip> clip, engine::Vec2 position, float maxSoundDistance,
                      float volumeProportion = 1, bool looped = false) override;
  void StopPlayingClip(int audioCode) override;
  bool IsAudioClipCodePlaying(int audioCode) const override;
  void SetAudioListenerToPosition(engine::Vec2 position) override;
  void SetSourcePositionTo(int audioCode, engine::Vec2 destinationPos) override;

  int PlayMusicClip(engine::Ref<engine::AudioClip> clip, float volumeProportion = 1) override;
  void StopPlayingMusicClip(int audioCode) override { StopPlayingClip(audioCode); }
  void PausePlayingClip(int audioCode) override { SetPaused(audioCode, true); }
  void ResumeClipIfInPause(int audioCode) override { SetPaused(audioCode, false); }
  bool IsMusicClipCodePlaying(int audioCode) const override { return IsAudioClipCodePlaying(audioCode); }

 private:
  // One started clip, kept until it is stopped, found to have ended, or dropped by Dispose.
  struct AudioSourceData {
    engine::Ref<engine::AudioSource> Source;
    int AudioCode = 0;
    bool IsMusic = false;
    bool Is3Dsound = false;
    // Used for positioned clips only: the last position applied, against which SetSourcePositionTo
    // compares the next.
    engine::Vec2 SourceRequestedPos{1, 1};
    // The caller's own share, from 0 to 1, before the settings are applied. Keeping it apart lets
    // ApplyVolumes work out the volume afresh, so turning the setting to 0 and back loses nothing.
    float RequestedVolume = 1;
    // Tells a paused clip from an ended one, as neither is playing.
    bool OnPause = false;
    // The child object that carries a positioned source; empty for a flat one.
    engine::Ref<engine::Object> CachedTransform;

    bool IsPlaying() const { return Source && Source->IsPlaying(); }
    void Release() const;
  };

  // Takes a pointer or a Ref and does nothing when it is empty.
  static void SmartDestroy(auto target);

  engine::AudioSource& AddFlatSource(bool looped);
  int Play(engine::Ref<engine::AudioClip> clip, float volumeProportion, AudioSourceData data);
  void ScanForEndedSources();
  void SetPaused(int audioCode, bool paused);

  void Switch(SavableValue<bool>& setting, bool on);
  void SetVolume(SavableValue<float>& setting, float volume);
  void ApplyVolumes();
  float VolumeOf(const AudioSourceData& data) const;

  SavableValue<bool> soundEnabled;
  SavableValue<bool> musicEnabled;
  SavableValue<float> soundVolume;
  SavableValue<float> musicVolume;
  std::map<int, AudioSourceData> sourceMedia;
  engine::Ref<AudioPresenter> presenter;
  // The last code given out. It only goes up, so a code kept after its clip has ended does not
  // come to name a newer clip.
  int audioCodeIndex = 0;
};

}  // namespace EngineUtils::SoundManager::Audio
