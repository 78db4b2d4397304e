#pragma once

#include "engine/core/service.h"
#include "shell/audio/audio_controller.h"

namespace EngineUtils::SoundManager::Audio {

// Plays on an audio controller and remembers the codes, so that all of a kind can be stopped.
class SoundEffect {
 public:
  using Controller = engine::Ref<AudioController>;
  using Clip = engine::Ref<engine::AudioClip>;

  static constexpr int kNoCode = -111;

  static int PlaySound(Controller audioPlayer, Clip clip, float volume = 1, bool loop = false);
  static void StopSound(Controller audioPlayer, int id);
  static void StopAllSounds(Controller audioPlayer);

  // One voice speaks at a time.
  static int PlayVoice(Controller audioPlayer, Clip clip, float volume = 1, bool loop = false);
  static void StopVoice(Controller audioPlayer, int id);
  static void StopAllVoice(Controller audioPlayer);

  // Replaces the music started last, unless that has the same name: then it goes on, and the result is kNoCode.
  static int PlayMusic(Controller musicPlayer, Clip clip, float volume = 1);
  static void StopMusic(Controller musicPlayer, int indexOfAudio);
  static void StopAllMusic(Controller musicPlayer);

  // Despite their names, true lets the music or sound be heard.
  static void MuteMusic(Controller audioController, bool enabled) { audioController->SetMusicEnabled(enabled); }
  static void MuteSound(Controller audioController, bool enabled) { audioController->SetSoundEnabled(enabled); }

 private:
  static inline engine::RunScoped<std::vector<int>> allPlayingSoundIds;
  static inline engine::RunScoped<std::vector<int>> allPlayingVoiceIds;
  static inline engine::RunScoped<std::vector<int>> allPlayingMusicIds;
  static inline engine::RunScoped<int> lastPlayingVoiceId{kNoCode};
  static inline engine::RunScoped<int> lastPlayingMusicId{kNoCode};
  static inline engine::RunScoped<std::string> lastPlayingMusicName;
};

}  // namespace EngineUtils::SoundManager::Audio
