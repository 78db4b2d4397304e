/*
 * Plays levels to their end and checks when the popup, the stored result and the sound come, and
 * that a result survives a full disk.
 */
#include "engine/store/disk_faults.h"
#include "level_test.h"

using namespace engine;

TEST_F(LevelTest, TheEndingKeepsItsTimes) {
  Start(kLevel);
  PlayToPuzzle();
  player.SolvePuzzle();
  // Leaves a window from 3.8 to 4.2 s for the popup. The sound then has to follow 1.7 to 1.85 s
  // after it.
  StepSeconds(3.8f);
  EXPECT_FALSE(Prefs::HasKey(kLevel));
  ASSERT_TRUE(StepUntil(IsPopupShown, 0.4f));
  EXPECT_EQ(Prefs::GetInt(kLevel), 1);
  EXPECT_FALSE(StepUntil([] { return IsHeard("level-end"); }, 1.7f));
  EXPECT_TRUE(StepUntil([] { return IsHeard("level-end"); }, 0.15f));
}

TEST_F(LevelTest, ALevelFinishedOnAFullDiskIsKeptOnceThereIsRoomAgain) {
  Start("sweets-level-3");
  {
    // The disk is full only within this block.
    DiskFaults disk;
    disk.SetFull(true);
    player.PlayToPopup();
  }
  EXPECT_EQ(Logged("Cannot store the preference sweets-level-3: database or disk is full"), 1);
  Tap(Named("next"));
  ASSERT_TRUE(Reach("sweets-level-4"));
  player.PlayToPopup();
  Start();

  EXPECT_EQ(Prefs::GetInt("sweets-level-3"), 1);
  EXPECT_EQ(Prefs::GetInt("sweets-level-4"), 1);
}
