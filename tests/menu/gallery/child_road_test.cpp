/*
 * Follows a child from the menu through the gallery into levels and back, and checks that each
 * scene hands the right pack on to the next. Reach waits for a scene to become active, and Settle
 * then lets its movement end before the centre is read. The last test stops at the parents' gate,
 * first with a wrong sum and then with the right one.
 */
#include "gallery_fixture.h"
#include "menu/main_menu.h"
#include "support/gate_solver.h"
#include "support/level_player.h"

using namespace engine;
using NewMenu::MainMenu;

namespace {

constexpr const char* kMenu = "MainMenu_Remaster";

class ChildRoadTest : public GalleryTest {
 protected:
  void StartInMenu() {
    Start();
    Settle();
  }
  void OpenCentredCard() {
    Tap(Named("card-" + MainMenu::Instance->GetObjectInCenter()));
    ASSERT_TRUE(Reach("Gallery"));
    Settle();
  }
};

TEST_F(ChildRoadTest, FromStartUpThroughTheLastLevelToTheNextPack) {
  StartInMenu();
  OpenCentredCard();
  ASSERT_EQ(CentredPack(), "animals");
  Tap(Level(11));
  for (const char* level : {"animals-level-11", "animals-level-12"}) {
    ASSERT_TRUE(Reach(level));
    LevelPlayer(*app).PlayToPopup();
    Tap(Named("next"));
  }
  ASSERT_TRUE(Reach(kMenu));
  Settle();
  EXPECT_EQ(MainMenu::Instance->GetObjectInCenter(), "sweets");

  StartInMenu();
  OpenCentredCard();
  // Level 10 was not played and keeps its line drawing; 11 and 12 were finished before the
  // restart, so their colour has to come from storage.
  EXPECT_EQ(IconOf(10), "animals-level-10-line");
  EXPECT_EQ(IconOf(11), "animals-level-11-colour");
  EXPECT_EQ(IconOf(12), "animals-level-12-colour");
}

TEST_F(ChildRoadTest, EveryWayBackKeepsThePackSheWasLookingAt) {
  Open("animals");
  Tap(Arrow("right"));
  Settle();
  Tap(Level(3));
  ASSERT_TRUE(Reach("sweets-level-3"));
  Settle();
  PressBack();
  ASSERT_TRUE(Reach("Gallery"));
  Settle();
  EXPECT_EQ(CentredPack(), "sweets");

  Tap(Arrow("left"));
  Settle();
  Tap(Named("back"));
  ASSERT_TRUE(Reach(kMenu));
  Settle();
  EXPECT_EQ(MainMenu::Instance->GetObjectInCenter(), "animals");

  // The back key, before the arrow has turned the page.
  OpenCentredCard();
  Tap(Arrow("right"));
  // There is no Settle before this: the menu must still centre animals, where the move began.
  PressBack();
  ASSERT_TRUE(Reach(kMenu));
  EXPECT_EQ(MainMenu::Instance->GetObjectInCenter(), "animals");
}

TEST_F(ChildRoadTest, AGalleryWithoutPacksReturnsToTheMenu) {
  settings.builtIn.clear();
  Start("Gallery");
  EXPECT_TRUE(Reach(kMenu));
}

TEST_F(ChildRoadTest, OnlyAParentGetsPastTheGate) {
  StartInMenu();
  Tap(Named("parents-button"));
  GateSolver parent(*app);
  // One more than the shown sum is a wrong answer whatever the sum.
  parent.Type(std::to_string(parent.ReadSum() + 1));
  parent.AwaitKeys();
  PressBack();
  Settle();
  ASSERT_EQ(Scenes::ActiveName(), kMenu);

  Tap(Named("parents-button"));
  parent.Solve();
  EXPECT_TRUE(Reach("ForParents"));
}

}  // namespace
