/*
 * Splits a level's scene name into pack and number, and joins them again.
 */
#include "gameplay/level_packs.h"

#include <charconv>

std::optional<LevelName> LevelName::Parse(std::string_view sceneName) {
  const size_t infix = sceneName.find(kLevelInfix);
  if (infix == sceneName.npos) return std::nullopt;
  LevelName name{std::string(sceneName.substr(0, infix))};
  const std::string_view digits = sceneName.substr(infix + kLevelInfix.size());
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), name.number);
  // Missing digits, a number too large for an int and trailing characters all fail:
  // "space-level-3b" gives nothing.
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  return name;
}

std::string LevelName::SceneName() const { return LevelSceneName(pack, number); }
