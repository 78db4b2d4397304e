#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace EngineUtils::SoundManager::Audio {

// The stored audio settings. Sound and music are independent of each other.
class IAudioController {
 public:
  virtual ~IAudioController() = default;

  virtual void SetSoundEnabled(bool isEnable) = 0;
  virtual void SetMusicEnabled(bool isEnabled) = 0;
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsSoundEnabled() const = 0;
  virtual bool IsMusicEnabled() const = 0;
  virtual float SoundVolume() const = 0;
  virtual float MusicVolume() const = 0;
  virtual void Dispose() = 0;
};

// Every play returns a new audio code. A code that has ended or was never handed out is ignored.
class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;

  virtual int PlayAudioClip2D(engine::Ref<engine::AudioClip> clip, float volumeProportion = 1, bool looped = false) = 0;
  virtual int PlayAudioClip3D(engine::Ref<engine::AudioClip> clip, engine::Vec2 position, float maxSoundDistance,
                              float volumeProportion = 1, bool looped = false) = 0;
  virtual void StopPlayingClip(int audioCode) = 0;
  virtual bool IsAudioClipCodePlaying(int audioCode) const = 0;
  virtual void SetAudioListenerToPosition(engine::Vec2 position) = 0;
  virtual void SetSourcePositionTo(int audioCode, engine::Vec2 destinationPos) = 0;
};

// Music always loops.
class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;

  virtual int PlayMusicClip(engine::Ref<engine::AudioClip> clip, float volumeProportion = 1) = 0;
  virtual void StopPlayingMusicClip(int audioCode) = 0;
  virtual void PausePlayingClip(int audioCode) = 0;
  virtual void ResumeClipIfInPause(int audioCode) = 0;
  virtual bool IsMusicClipCodePlaying(int audioCode) const = 0;
};

}  // namespace EngineUtils::SoundManager::Audio
