#include "engine/core/settings.h"

#include <algorithm>

#include "build_settings.h"
#include "engine/core/service.h"

namespace engine {

Settings Settings::OfBuild() {
  Settings settings;
  settings.resourceDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vantoro";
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

std::vector<std::string> SplitList(std::string_view list, char separator) {
  std::vector<std::string> items;
  for (size_t start = 0; !list.empty() && start <= list.size();) {
    const size_t end = std::min(list.find(separator, start), list.size());
    items.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

}  // namespace engine
