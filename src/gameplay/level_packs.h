#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "content/pack.h"

// The packs, by the prefix of their scene names. The main menu spells two of them differently.
inline constexpr std::array<std::string_view, 9> kLevelPacks = {
    "animals", "christmas", "dinosaurs", "sweets", "underwater", "fairy_tales", "profession", "halloween", "space",
};

// The parts of a scene name such as "fairy_tales-level-10".
struct LevelName {
  std::string pack;
  int number = 1;

  static std::optional<LevelName> Parse(std::string_view sceneName);
  std::string SceneName() const;
};
