/*
 * Maps the store in the build settings to a platform, and the platform to a lower-case name.
 */
#include "toolkit/platform_utils.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/settings.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils {

AppPlatform Utils::GetPlatform() {
  switch (Settings::Current().store) {
    case Store::Google: return AppPlatform::Android;
    case Store::Amazon: return AppPlatform::Amazon;
    case Store::Ios: return AppPlatform::IOS;
  }
  log::Error("[Unknown platform]");
  return AppPlatform::Unknown;
}

std::string Utils::GetPlatformString() {
  // The enumerator's value is the index, so the order must match AppPlatform: Android is 2 and
  // gives "android".
  static constexpr std::array kNames{"unknown", "amazon", "android", "ios"};
  return kNames.at(size_t(GetPlatform()));
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils
