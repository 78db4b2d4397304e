#include "level_test.h"

using namespace engine;

TEST_F(LevelTest, TheEndingKeepsItsTimes) {
  Start(kLevel);
  PlayToPuzzle();
  player.SolvePuzzle();
  StepSeconds(3.8f);
  EXPECT_FALSE(Prefs::HasKey(kLevel));
  ASSERT_TRUE(StepUntil(IsPopupShown, 0.4f));
  EXPECT_EQ(Prefs::GetInt(kLevel), 1);
  EXPECT_FALSE(StepUntil([] { return IsHeard("level-end"); }, 1.7f));
  EXPECT_TRUE(StepUntil([] { return IsHeard("level-end"); }, 0.15f));
}
