/*
 * Collects the scene names of the packs that IsBuiltInPrefix accepts, in the order of kLevelPacks,
 * and looks names up among them. The list is filled once, when the BuiltInLevels object is
 * constructed.
 */
#include "gameplay/level_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/service.h"
#include "gameplay/level_packs.h"

namespace {

struct BuiltInLevels {
  std::vector<std::string> scenes;

  BuiltInLevels() {
    for (const std::string_view pack : kLevelPacks) {
      if (IsBuiltInPrefix(pack)) std::ranges::move(LevelNamesOf(pack), std::back_inserter(scenes));
    }
  }
};

}  // namespace

const std::vector<std::string>& LevelManager::BuildInScenes() { return engine::Service<BuiltInLevels>().scenes; }

bool LevelManager::IsBuiltIn(std::string_view sceneName) { return std::ranges::count(BuildInScenes(), sceneName) > 0; }
