#pragma once

#include <filesystem>

#include "engine/core/settings.h"

// The build's settings for a run under test: headless, offline, on a fixed seed and over that data folder.
inline engine::Settings TestSettings(const std::filesystem::path& dataDir) {
  engine::Settings settings = engine::Settings::OfBuild();
  settings.dataDir = dataDir;
  settings.headless = true;
  settings.services.clear();
  settings.seed = 1;
  return settings;
}
