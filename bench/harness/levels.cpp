/*
 * Lists the level scenes pack by pack, numbered from 1, and opens a scene by requesting it and
 * stepping until it is active.
 */
#include "levels.h"

#include "engine/core/scenes.h"
#include "gameplay/level_packs.h"

std::vector<std::string> AllLevels() {
  std::vector<std::string> scenes;
  for (const std::string_view pack : kLevelPacks) {
    for (int number = 1; number <= kLevelsPerPack; ++number) {
      scenes.push_back(LevelName{std::string(pack), number}.SceneName());
    }
  }
  return scenes;
}

void Open(TimedGame& game, const std::string& scene) {
  engine::Scenes::Load(scene);
  game.Reach(scene);
}
