/*
 * Works out where bundles are found, on the CDN and among the app's own files, from the settings
 * and the platform.
 */
#include "content/bundle_locations.h"

#include <fmt/core.h>

#include "engine/core/settings.h"
#include "toolkit/my_native_bindings.h"
#include "toolkit/platform_utils.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils;

// The services address must not end in "/", or the slash would be doubled.
std::string CdnBaseAddress() { return Settings::Current().services + "/cdn/"; }

std::string CdnFolderAddress(const std::string& platform, const std::string& fallbackBuildNumber) {
  const std::string build = ::VTToolkitUtilities::NativeBindings::MyNativeBindings::GetBuildNumber();
  // Application "game" on "ios" with build "42" gives the base address followed by "game/ios/42/".
  return fmt::format("{}{}/{}/{}/", CdnBaseAddress(), Settings::Current().applicationId, platform,
                     build.empty() ? fallbackBuildNumber : build);
}

std::string PlatformFolder(const std::string& fallback) {
  return Utils::GetPlatform() == AppPlatform::Unknown ? fallback : Utils::GetPlatformString();
}

std::filesystem::path StreamingAssetsFolder() { return Settings::Current().resourceDir / "streaming-assets"; }
