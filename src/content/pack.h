#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Pack { Animals, Sweets, Underwater, FairyTales, Professions, Halloween, Dinosaurs, Christmas, Space, None };

inline constexpr int kLevelsPerPack = 12;
// Stands between the scene prefix and the number in a level's scene name.
inline constexpr std::string_view kLevelInfix = "-level-";

// What the menu calls the pack, such as "fairytales". Empty for None, like the two below.
std::string MenuNameOf(Pack pack);
// What its scenes and resources start with, such as "fairy_tales".
std::string ScenePrefixOf(Pack pack);
// A level's scene, such as "fairy_tales-level-10"; the number may come as text.
std::string LevelSceneName(std::string_view scenePrefix, std::string_view number);
std::string LevelSceneName(std::string_view scenePrefix, int number);
// "fairy_tales-level-1" to "fairy_tales-level-12".
std::vector<std::string> LevelNamesOf(Pack pack);
std::vector<std::string> LevelNamesOf(std::string_view scenePrefix);
// Whether this build ships the pack's levels.
bool IsPackBuiltIn(Pack pack);
bool IsBuiltInPrefix(std::string_view scenePrefix);

// The preference that is 1 when the last level of a pack has just been finished, so that the menu moves on.
inline constexpr const char* kComingFromGameKey = "ComingFromGame";

// The preference key that exists while a pack downloads.
std::string DownloadMarkerOf(const std::string& menuName);
void DeleteDownloadMarkers();
