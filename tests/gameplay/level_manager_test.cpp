/*
 * Pins down the list of built-in levels: its order, its size, and how leaving packs out shrinks
 * both the list and the resources.
 */
#include "gameplay/level_manager.h"

#include "engine/core/resources.h"
#include "level_test.h"

using namespace engine;

using BuiltInLevels = LevelTest;

TEST_F(BuiltInLevels, TheDefaultBuildHoldsAllLevelsInPackOrder) {
  const auto& scenes = LevelManager::BuildInScenes();
  ASSERT_EQ(scenes.size(), 108u);
  EXPECT_EQ(scenes[0], "animals-level-1");
  // With twelve levels to a pack, index 69 is 5 * 12 + 9, the tenth level of the sixth pack.
  EXPECT_EQ(scenes[69], "fairy_tales-level-10");
  EXPECT_EQ(scenes[107], "space-level-12");
  EXPECT_FALSE(LevelManager::IsBuiltIn("Animals-level-1"));
  EXPECT_TRUE(FinalPopupController::IsBuiltInGame("Animals-level-1"));
}

TEST_F(BuiltInLevels, APackThatIsLeftOutHasNeitherNamesNorFiles) {
  settings.builtIn = {"space", "animals"};
  Start(kLevel);
  const auto& scenes = LevelManager::BuildInScenes();
  ASSERT_EQ(scenes.size(), 24u);
  // The setting names space first, yet animals keeps the first twelve places: the setting selects
  // packs and does not order them.
  EXPECT_EQ(scenes[12], "space-level-1");
  EXPECT_TRUE(Resources::Contains("levels/space-level-1/level.json"));
  EXPECT_FALSE(Resources::Contains("levels/sweets-level-1/level.json"));
}
