#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/service.h"
#include "shell/audio/audio_interfaces.h"

namespace EngineUtils::SoundManager::Audio {

// The app-wide music switch, and a menu and a game melody on the audio controller. The first of these components binds
// the controller for good; until then nothing here has any effect.
class BackgroundMusic : public engine::Component {
 public:
  // Raised by MuteBackgroundMusic with whether music is now enabled.
  static inline engine::Event<bool> SoundEndableSwitched;

  static void MuteBackgroundMusic(bool mute);
  static bool IsBackgroundMusicMuted();
  static void SetVolume(float value);
  static void SoundVolume(float value);

  // The menu melody waits under the game melody and goes on where it was; the game melody starts anew each time.
  // Without a clip, the one given last is taken.
  static void PlayMainMenuBackgroundMusic(engine::Ref<engine::AudioClip> music);
  static void PlayMainMenuBackgroundMusic(std::string_view pathToMenuMelodyFromResources = "sounds/menu-melody");
  static void PlayGameBackgroundMusic(engine::Ref<engine::AudioClip> g_melody);
  static void PlayGameBackgroundMusic(std::string_view pathToGameMelodyFromResources = "sounds/game-melody");
  static void PauseAllBackgroundMusics();

 protected:
  void Start() override;

 private:
  // No audio code is negative, so the controller ignores this one.
  static constexpr int kNoMusic = -1111;

  static inline engine::Ref<IMusicPlayer> iMusicPlayer;
  static inline engine::Ref<IAudioController> iAudioController;
  static inline engine::RunScoped<int> gameBgMusicID{kNoMusic};
  static inline engine::RunScoped<int> menuBgMusicID{kNoMusic};
  static inline engine::Ref<engine::AudioClip> menuMelody;
  static inline engine::Ref<engine::AudioClip> gameMelody;
  static inline engine::Ref<BackgroundMusic> _instance;
};

}  // namespace EngineUtils::SoundManager::Audio
