#include "parents/pages/settings_controller.h"

#include "shell/audio/background_music.h"
#include "shell/audio/volume_switches.h"
#include "toolkit/app_player_prefs.h"
#include "toolkit/my_native_bindings.h"
#include "toolkit/switcher.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;
using namespace VTToolkitUtilities::AppUtils::Storage;
using VTToolkitUIElements::UIKit::Switcher;
using ::VTToolkitUtilities::NativeBindings::MyNativeBindings;

using EngineUtils::SoundManager::Audio::BackgroundMusic;

namespace {

void SetUpRow(Object& label, StateButton& toggle, AppStorageKey volume, bool shown) {
  if (AppPlayerPrefs::GetFloat(AppSection::Core, volume, 1) == 0) toggle.GetObject().Get<Switcher>().ChangeState();
  label.SetActive(shown);
  toggle.GetObject().Parent()->SetActive(shown);
}

float VolumeOf(const StateButton& toggle) { return toggle.IsPressedState() ? 0 : 1; }

}  // namespace

void SettingsController::SetUpPage(std::shared_ptr<ForParentsSettings> settings) {
  PageSetup::SetUpPage(std::move(settings));
  SetUpRow(*_musicLabel, *_musicSwitcher, AppStorageKey::MusicVolume, _settings->HasMusicSwitch);
  SetUpRow(*_sfxLabel, *_sfxSwitcher, AppStorageKey::SfxVolume, _settings->HasSFXSwitch);
  _orientationLabel->SetActive(_settings->HasOrientationButtons);
  _orientationButtons->SetActive(_settings->HasOrientationButtons);
}

void SettingsController::OnMusicSwitchPressed() {
  const float volume = VolumeOf(*_musicSwitcher);
  EngineUtils::SoundManager::Audio::ApplyMusicVolume(volume);
  AppPlayerPrefs::SetFloat(AppSection::Core, AppStorageKey::MusicVolume, volume);
}

void SettingsController::OnSFXSwitchPressed() {
  const float volume = VolumeOf(*_sfxSwitcher);
  EngineUtils::SoundManager::Audio::ApplyEffectsVolume(volume);
  // The carousel and the packs sound through the audio controller, which keeps a volume of its own.
  BackgroundMusic::SoundVolume(volume);
  AppPlayerPrefs::SetFloat(AppSection::Core, AppStorageKey::SfxVolume, volume);
}

void SettingsController::OpenSettings() { MyNativeBindings::OpenNotificationIntent(); }

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
