#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "toolkit/settings_asset.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

class UIKitSounds : public SettingsAsset {
 public:
  engine::Ref<engine::AudioClip> SoundClick;
};

// Plays the click, by itself when there is a button on its object, and can hold an action back until it has sounded.
class SoundPlayer : public engine::Component {
 public:
  std::shared_ptr<UIKitSounds> _uiSounds;

  void PlayClickSound() { PlayClickSound(nullptr); }
  // Ignored while another callback is waiting. Deactivating the player drops the callback.
  void PlayClickSound(engine::Callback<> onFinishCallback);

 protected:
  void Start() override;
  void Disabled() override;

 private:
  engine::Task FinishClick();

  engine::Callback<> _clickCallback;
  bool _isPlaying = false;
  std::vector<engine::Routine> _waits;
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
