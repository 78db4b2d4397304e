/*
 * Walks the app from menu to gallery, through one level, then back to the menu and on to the
 * parents' screen, keeping a picture at each stop. Each Reach must succeed before the next tap,
 * because later steps look for things on the new screen. Complaints are compared with an empty
 * list only at the end, so one from any step fails the test.
 */
#include "engine/store/prefs.h"
#include "support/game_test.h"
#include "support/gate_solver.h"
#include "support/level_player.h"
#include "support/shots.h"

using namespace engine;

namespace {

using Tour = GameTest;

// scripts/screenshots keeps the pictures of this walk for the README.
TEST_F(Tour, AFirstVisitToEveryScreenOfTheDefaultBuildKeepsTheConsoleQuiet) {
  settings.width = 960;
  settings.height = 540;
  // Stored before Start, and without level 2, the one this walk plays.
  for (const char* level : {"animals-level-1", "animals-level-3", "animals-level-4"}) Prefs::SetInt(level, 1);
  Start();
  StepSeconds(1);
  KeepShot("menu");
  Tap(Named("card-animals"));
  ASSERT_TRUE(Reach("Gallery"));
  StepSeconds(2);
  KeepShot("gallery");
  Tap(*Named("_animals").FindChild("level-2"));
  ASSERT_TRUE(Reach("animals-level-2"));

  LevelPlayer child(*app);
  for (int dot = 0; dot < 6; ++dot) child.TapDot();
  StepSeconds(1);
  KeepShot("dots");
  child.JoinDots();
  child.ScratchTop(0.45f);
  KeepShot("scratch");
  child.Scratch();
  for (const int piece : {1, 4}) child.PlacePiece(piece);
  StepSeconds(0.5f);
  KeepShot("puzzle");
  child.PlayToPopup();

  for (const char* scene : {"Gallery", "MainMenu_Remaster"}) {
    PressBack();
    ASSERT_TRUE(Reach(scene));
    StepSeconds(1.5f);
  }
  Tap(Named("parents-button"));
  GateSolver(*app).Solve();
  ASSERT_TRUE(Reach("ForParents"));
  StepSeconds(2);
  KeepShot("parents");
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

}  // namespace
