#pragma once

#include "engine/core/component.h"
#include "shell/audio/audio_interfaces.h"

namespace EngineUtils::SoundManager::Audio {

// What the buttons of the two audio developer scenes do.
class TestAudio : public engine::Component {
 public:
  void PlayMenuBgMusic();
  void ChangeSceneToGame();
};

class TestGameAudio : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioClip>> sounds;

  void PlayGameBgMusic();
  void PlayMenuBgMusic();
  void PlayRandomSoundEffect();

 protected:
  void Start() override;

 private:
  engine::Ref<IAudioPlayer> audioPlayer;
};

}  // namespace EngineUtils::SoundManager::Audio
