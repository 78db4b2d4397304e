/*
 * Turns a Pack into the names it goes by: the menu's name, the scene prefix and, built from the
 * prefix, the names of its level scenes. One table feeds them all. The two names of a pack may
 * differ, so one cannot stand in for the other: the settings list built-in packs by scene prefix,
 * while download markers are keyed by menu name.
 */
#include "content/pack.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"

using namespace engine;

namespace {

// The defaults, None and two empty names, are what NamesOf gives for a pack without a row in the
// table.
struct PackNames {
  Pack pack = Pack::None;
  std::string_view menuName;
  std::string_view scenePrefix;
};

// Two rows have names that differ: "fairytales" with "fairy_tales", and "professions" with
// "profession".
constexpr PackNames kPacks[] = {
    {Pack::Sweets, "sweets", "sweets"},
    {Pack::Space, "space", "space"},
    {Pack::Christmas, "christmas", "christmas"},
    {Pack::Halloween, "halloween", "halloween"},
    {Pack::Animals, "animals", "animals"},
    {Pack::Dinosaurs, "dinosaurs", "dinosaurs"},
    {Pack::FairyTales, "fairytales", "fairy_tales"},
    {Pack::Underwater, "underwater", "underwater"},
    {Pack::Professions, "professions", "profession"},
};

PackNames NamesOf(Pack pack) {
  const auto* found = std::ranges::find(kPacks, pack, &PackNames::pack);
  return found == std::end(kPacks) ? PackNames{} : *found;
}

}  // namespace

std::string MenuNameOf(Pack pack) { return std::string(NamesOf(pack).menuName); }
std::string ScenePrefixOf(Pack pack) { return std::string(NamesOf(pack).scenePrefix); }

std::string LevelSceneName(std::string_view scenePrefix, std::string_view number) {
  return fmt::format("{}{}{}", scenePrefix, kLevelInfix, number);
}

std::string LevelSceneName(std::string_view scenePrefix, int number) {
  return LevelSceneName(scenePrefix, std::to_string(number));
}

// Without the check, None would pass on an empty prefix and yield twelve names such as "-level-1".
std::vector<std::string> LevelNamesOf(Pack pack) {
  return pack == Pack::None ? std::vector<std::string>() : LevelNamesOf(ScenePrefixOf(pack));
}

std::vector<std::string> LevelNamesOf(std::string_view scenePrefix) {
  std::vector<std::string> names;
  for (int level = 1; level <= kLevelsPerPack; ++level) names.push_back(LevelSceneName(scenePrefix, level));
  return names;
}

bool IsPackBuiltIn(Pack pack) { return IsBuiltInPrefix(ScenePrefixOf(pack)); }

bool IsBuiltInPrefix(std::string_view scenePrefix) {
  return std::ranges::count(Settings::Current().builtIn, scenePrefix) > 0;
}

// Lower case makes "Space" and "space" share one marker, "packIsDownloading-space".
std::string DownloadMarkerOf(const std::string& menuName) { return "packIsDownloading-" + AsciiLower(menuName); }

void DeleteDownloadMarkers() {
  for (const PackNames& names : kPacks) {
    const std::string marker = DownloadMarkerOf(std::string(names.menuName));
    // Logged before the deletion, as afterwards the key could no longer be found.
    log::Info("{} {}", Prefs::HasKey(marker) ? "HAS KEY" : "NO SUCH KEY", marker);
    Prefs::DeleteKey(marker);
  }
}
