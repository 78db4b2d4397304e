#include "gameplay/level_manager.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "gameplay/level_packs.h"

namespace {

struct BuiltInLevels {
  std::vector<std::string> scenes;

  BuiltInLevels() {
    for (const std::string_view pack : kLevelPacks) {
      if (std::ranges::count(engine::Settings::Current().builtIn, pack) == 0) continue;
      for (int number = 1; number <= kLevelsPerPack; ++number) {
        scenes.push_back(LevelName{std::string(pack), number}.SceneName());
      }
    }
  }
};

}  // namespace

const std::vector<std::string>& LevelManager::BuildInScenes() { return engine::Service<BuiltInLevels>().scenes; }

bool LevelManager::IsBuiltIn(std::string_view sceneName) { return std::ranges::count(BuildInScenes(), sceneName) > 0; }
