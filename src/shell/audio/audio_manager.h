#pragma once

#include "shell/audio/audio_controller.h"

namespace EngineUtils::SoundManager::Audio {

// Makes the audio controller of the run.
class AudioManager : public engine::Component {
 public:
  static inline engine::Ref<AudioController> audioController;

 protected:
  void Created() override { audioController = AudioController::Create(); }
};

}  // namespace EngineUtils::SoundManager::Audio
