#include "content/bundle_locations.h"

#include <fmt/core.h>

#include "engine/core/settings.h"

using namespace engine;

std::string CdnBaseAddress() { return Settings::Current().services + "/cdn/"; }

std::string CdnFolderAddress(const std::string& platform, const std::string& fallbackBuildNumber) {
  const int build = Settings::Current().buildNumber;
  return fmt::format("{}{}/{}/{}/", CdnBaseAddress(), Settings::Current().applicationId, platform,
                     build ? std::to_string(build) : fallbackBuildNumber);
}

std::string PlatformFolder(const std::string& fallback) {
  switch (Settings::Current().store) {
    case Store::Google: return "android";
    case Store::Amazon: return "amazon";
    case Store::Ios: return "ios";
  }
  return fallback;
}

std::filesystem::path StreamingAssetsFolder() { return Settings::Current().resourceDir / "streaming-assets"; }
