#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/level_data.h"

// Gives the first `bytes` of a file by its resource path (all of it when it is shorter), or nothing when there is no
// such file.
using ResourceReader = std::function<std::optional<std::string>(std::string_view path, std::size_t bytes)>;

// A level as it was found: its description, or why it would not open.
struct LevelReading {
  std::optional<LevelData> level;
  std::string fault;
};

// Reads the level of a scene as opening it does: the description, and each picture's size from its header, which is
// all that is read of it, so that a picture too large to show is found without reading or decoding the rest. A
// picture whose rest is damaged is found when it is decoded. Safe for files from anywhere, on any thread.
LevelReading ReadLevel(std::string_view sceneName, const ResourceReader& read);
