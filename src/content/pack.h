#pragma once

#include <string>
#include <vector>

enum class Pack { Animals, Sweets, Underwater, FairyTales, Professions, Halloween, Dinosaurs, Christmas, Space, None };

inline constexpr int kLevelsPerPack = 12;

// What the menu calls the pack, such as "fairytales". Empty for None, like the two below.
std::string MenuNameOf(Pack pack);
// What its scenes and resources start with, such as "fairy_tales".
std::string ScenePrefixOf(Pack pack);
// "fairy_tales-level-1" to "fairy_tales-level-12".
std::vector<std::string> LevelNamesOf(Pack pack);
// Whether this build ships the pack's levels.
bool IsPackBuiltIn(Pack pack);

// The preference key that exists while a pack downloads.
std::string DownloadMarkerOf(const std::string& menuName);
void DeleteDownloadMarkers();
