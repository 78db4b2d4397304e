#pragma once

#include <string>

namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils {

enum class AppPlatform { Unknown, Amazon, Android, IOS };

// The store flavour: a setting of the build, not a property of the device.
class Utils {
 public:
  static AppPlatform GetPlatform();
  // "amazon", "android", "ios" or "unknown".
  static std::string GetPlatformString();
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils
