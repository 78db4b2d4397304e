#include <gmock/gmock.h>

#include "content/pack.h"
#include "engine/core/scenes.h"
#include "menu/gallery/gallery_backgroun_animation_unit.h"
#include "menu/gallery/gallery_page.h"
#include "menu/gallery/gallery_view.h"
#include "scenes/menu/pack_order.h"
#include "support/game_test.h"
#include "support/gate_solver.h"
#include "support/level_player.h"
#include "support/scenery_edges.h"
#include "window_shape.h"

using namespace engine;

namespace {

// Every scene with scenery, at every shape of window from upright phones to 32:9, shows its ground at both edges of
// the window: none stands on an island with sky beside it.
class SceneryEdges : public GameTest, public testing::WithParamInterface<WindowShape> {
 protected:
  SceneryEdges() {
    settings.width = GetParam().width;
    settings.height = GetParam().height;
  }

  static void ExpectGroundToTheEdges(const std::string& moment) {
    EXPECT_THAT(SkyAtTheEdges(), testing::IsEmpty()) << moment;
  }

  static Object& DownOfCentredPage() {
    return *GalleryView::Instance->GetCurrentObjectInCenter()
                ->Get<GalleryPackBackgroundHolder>()
                .GalleryBackgrounAnimationUnit()
                .down;
  }

  // The gallery opens with its ground rising from below the window: the first frame at which it stands still, up in
  // its place, is the one where an island would show first.
  void AwaitRisenGround() {
    const float hidden = DownOfCentredPage().Rect().anchoredPosition.y;
    float last = hidden;
    ASSERT_TRUE(StepUntil([&] {
      const float now = DownOfCentredPage().Rect().anchoredPosition.y;
      return std::exchange(last, now) == now && now > hidden;
    }));
  }

  // From the menu with the pack's card in the middle, into its gallery and one of its levels, and back.
  void VisitPack(Pack pack) {
    const std::string name = MenuNameOf(pack);
    Tap(Named("card-" + name));
    ASSERT_TRUE(Reach("Gallery"));
    AwaitRisenGround();
    ExpectGroundToTheEdges(name + " gallery, its ground just risen");
    StepSeconds(2);
    ExpectGroundToTheEdges(name + " gallery at rest");

    Tap(*Named("_" + ScenePrefixOf(pack)).FindChild("level-1"));
    ASSERT_TRUE(Reach(ScenePrefixOf(pack) + "-level-1"));
    ExpectGroundToTheEdges(name + " level");
    LevelPlayer(*app).PlayToPopup();
    ExpectGroundToTheEdges(name + " level with its end-of-level popup");
    // The gallery's back button slides in only after a while.
    for (const char* scene : {"Gallery", "MainMenu_Remaster"}) {
      Tap(Named("back"));
      ASSERT_TRUE(Reach(scene)) << Scenes::ActiveName();
      StepSeconds(1.5f);
    }
  }
};

TEST_P(SceneryEdges, TheIntroTheMenuTheGateAndTheShelfStandOnGroundThatReachesBothEdges) {
  LaunchGame();
  ASSERT_TRUE(StepUntil([] { return Scenes::FindObject("intro") != nullptr; }));
  ExpectGroundToTheEdges("intro");
  ASSERT_TRUE(Reach("MainMenu_Remaster"));
  StepSeconds(1);
  ExpectGroundToTheEdges("menu");
  Tap(Named("parents-button"));
  GateSolver(*app).AwaitKeys();
  ExpectGroundToTheEdges("gate over the menu");

  Start("ShelfScene");
  StepSeconds(1);
  ExpectGroundToTheEdges("shelf");
}

TEST_P(SceneryEdges, EveryPacksGalleryAndLevelStandOnGroundThatReachesBothEdges) {
  Start();
  StepSeconds(1);
  for (const Pack pack : kPackOrder) {
    SCOPED_TRACE(MenuNameOf(pack));
    // A card beside the middle one comes to the middle when it is tapped; the menu keeps the pack last opened there.
    if (pack != kPackOrder.front()) {
      Tap(Named("card-" + MenuNameOf(pack)));
      StepSeconds(1);
    }
    VisitPack(pack);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Upright phones, a tablet, the usual monitor, a long phone, and wide monitors at 21:9 and 32:9.
INSTANTIATE_TEST_SUITE_P(Windows, SceneryEdges,
                         testing::Values(WindowShape{1080, 2400}, WindowShape{1080, 1920}, WindowShape{1024, 768},
                                         WindowShape{1920, 1080}, WindowShape{2400, 1080}, WindowShape{2560, 1080},
                                         WindowShape{3440, 1440}, WindowShape{5120, 1440}),
                         ShapeName);

}  // namespace
