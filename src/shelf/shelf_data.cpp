/*
 * Provides the shelf's addresses, cache paths and readiness flags, and sets the fetch going. Start
 * makes the cache folder and then starts DownloadMetaJson, whose later steps write into that
 * folder. The flags are static and are derived afresh from the current list, the files on disk and
 * the installed apps whenever CheckToShowShelf runs.
 */
#include "shelf/shelf_data.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/locale/catalogue.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "toolkit/my_native_bindings.h"
#include "toolkit/platform_utils.h"

namespace EngineUtils::Shelf {

using namespace engine;

namespace {

// The first key that a language code contains gives the service's code for it.
constexpr std::pair<std::string_view, std::string_view> languageCodeMap[] = {
    {"zh-CN", "zh-Hans"}, {"zh-TW", "zh-Hant"}, {"zh", "zh-Hant"}, {"fr", "fr"},
    {"nl", "nl"},         {"he", "iw"},         {"iw", "iw"},      {"tl", "fil"},
};

// The order of the map matters, because a key matches anywhere in the code. "zh-CN" stops at its
// own entry and gives "zh-Hans", while "zh-HK" gets as far as "zh" and gives "zh-Hant". A code
// that matches no key, such as "de", is returned unchanged.
std::string ServiceLanguageCode(const std::string& code) {
  for (const auto& [key, serviceCode] : languageCodeMap) {
    if (code.find(key) != std::string::npos) return std::string(serviceCode);
  }
  return code;
}

}  // namespace

bool IsInstalled(const ShelfItemInfo& app) {
  return VTToolkitUtilities::NativeBindings::MyNativeBindings::CanOpenApplication(app.bundleId);
}

void ShelfData::Start() {
  if (*isAllShelfItemsDownloaded) return;
  // The first component claims the instance and survives scene changes; a later one leaves the
  // claim alone.
  if (!_instance) {
    GetObject().KeepAcrossScenes();
    _instance = this;
  }
  files::CreateFolder(shefPersistantDataPath());
  StartRoutine(DownloadMetaJson(GetShelfUrl("")));
}

std::string ShelfData::SHELF_URL() { return Settings::Current().services + "/shelf/v3/"; }

std::string ShelfData::GetCurrentPlatform() {
  return VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils::Utils::GetPlatformString();
}

std::string ShelfData::GetShelfUrl(std::string languageShortCode) {
  if (languageShortCode.empty()) languageShortCode = locale::CurrentLanguageCode();
  return SHELF_URL() + GetCurrentPlatform() + "/metadata." + ServiceLanguageCode(languageShortCode) + ".json";
}

files::Path ShelfData::shefPersistantDataPath() { return files::AppDataFolder() / SHELF; }
files::Path ShelfData::GetShelfFilePath(std::string_view fileName) { return shefPersistantDataPath() / fileName; }

void ShelfData::DeleteFileIfExists(std::string_view url) {
  const files::Path file = GetShelfFilePath(GetFileNameFromUrl(url));
  if (files::Exists(file)) files::Remove(file);
}

bool ShelfData::HasShelfHash() { return Prefs::HasKey(SHELF_HASH); }

// Searches the full list and not `apps`, because the rotation takes the running app out of `apps`.
std::string ShelfData::GetCurrentAppStoreUrl() const {
  for (const App& app : _listOfShelfItems) {
    if (app->bundleId == Settings::Current().applicationId) return app->url;
  }
  return "";
}

void ShelfData::CheckAppIconsExist() {
  const auto hasIcon = [](const App& app) { return files::Exists(GetShelfFilePath(app->icon)); };
  // The test for an empty list is needed because all_of is true for one. Banners are not looked
  // at.
  isAllShelfItemsDownloaded = !apps->empty() && std::ranges::all_of(*apps, hasIcon);
}

void ShelfData::CheckAppsCanBeOpened() {
  // False for an empty list, and also when every listed app is installed.
  canShowShelf = std::ranges::any_of(*apps, [](const App& app) { return !IsInstalled(*app); });
}

void ShelfData::CheckToShowShelf() {
  CheckAppIconsExist();
  CheckAppsCanBeOpened();
}

}  // namespace EngineUtils::Shelf
