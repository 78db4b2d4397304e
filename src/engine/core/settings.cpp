/*
 * Supplies the settings: OfBuild fills a new object from the build's constants, while Current
 * returns the run's single instance, which starts with the struct's defaults and not with those
 * constants.
 */
#include "engine/core/settings.h"

#include "build_settings.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"

namespace engine {

Settings Settings::OfBuild() {
  Settings settings;
  // A binary at /opt/app/bin/game finds its resources under /opt/app/share.
  settings.resourceDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vantoro";
  // An unknown store name falls back to Google.
  settings.store = ParseStore(build::kStore).value_or(Store::Google);
  settings.builtIn = SplitList(build::kBuiltIn);
  settings.services = build::kServices;
  settings.productName = build::kProductName;
  settings.applicationId = build::kApplicationId;
  settings.version = build::kVersion;
  settings.buildNumber = build::kBuildNumber;
  settings.site = build::kSite;
  settings.mailbox = build::kMailbox;
  return settings;
}

const Settings& Settings::Current() { return Service<Settings>(); }

std::optional<Store> ParseStore(std::string_view name) {
  if (name == "google") return Store::Google;
  if (name == "amazon") return Store::Amazon;
  if (name == "ios") return Store::Ios;
  return std::nullopt;
}

}  // namespace engine
