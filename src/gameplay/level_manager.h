#pragma once

#include <string>
#include <string_view>
#include <vector>

class LevelManager {
 public:
  // The level scenes inside the app, pack by pack. All others arrive as bundles.
  static const std::vector<std::string>& BuildInScenes();
  // Compares exactly, case included.
  static bool IsBuiltIn(std::string_view sceneName);
};
