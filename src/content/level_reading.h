#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/level_data.h"

// Gives a file's bytes by its resource path, or nothing when there is no such file.
using ResourceReader = std::function<std::optional<std::string>(std::string_view path)>;

// A level as it was found: its description, or why it would not open.
struct LevelReading {
  std::optional<LevelData> level;
  std::string fault;
};

// Reads the level of a scene as opening it does: the description, and each picture's size from its header alone, so
// that a picture too large to show is found without decoding it. Safe for files from anywhere, on any thread.
LevelReading ReadLevel(std::string_view sceneName, const ResourceReader& read);
