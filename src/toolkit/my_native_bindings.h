#pragma once

#include <string>

namespace VTToolkitUtilities::NativeBindings {

// What the game asks of the operating system.
class MyNativeBindings {
 public:
  // Such as "de-DE" or "zh-Hant-TW".
  static std::string GetPrefferedLanguage() { return _getPreferenceLanguageString(); }
  static std::string _getPreferenceLanguageString();
  // Empty when the build does not tell.
  static std::string GetBuildNumber();
  static bool CanOpenApplication(const std::string& bundle);

  // The app's notification settings, or its details page on a system that has none.
  static void OpenNotificationIntent();
  // The app's details page.
  static void openSettingIntent();

 private:
  static int getSDKInt();
  static int GetVersionCode(const std::string& code);
};

}  // namespace VTToolkitUtilities::NativeBindings
