#pragma once

#include "parents/for_parents_settings.h"
#include "toolkit/state_button.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using VTToolkitUIElements::UIKit::StateButton;

class SettingsController : public PageSetup {
 public:
  // Each switch has a Switcher beside it and a row for its parent. Pressed means off.
  engine::Ref<engine::Object> _musicLabel;
  engine::Ref<StateButton> _musicSwitcher;
  engine::Ref<engine::Object> _sfxLabel;
  engine::Ref<StateButton> _sfxSwitcher;
  engine::Ref<engine::Object> _orientationLabel;
  engine::Ref<engine::Object> _orientationButtons;

  void SetUpPage(std::shared_ptr<ForParentsSettings> settings) override;
  // These two run after the switch has changed its state.
  void OnMusicSwitchPressed();
  void OnSFXSwitchPressed();
  void OpenSettings();
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
