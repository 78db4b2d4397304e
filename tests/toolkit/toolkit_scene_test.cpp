/*
 * Plays the toolkit's demo scene as a user would, tapping controls by name and reading the labels
 * and objects they change. Each test opens the scene at a chosen window size first, since the
 * names it looks up exist only once the scene has started. The "count" label, raised by the
 * "Raise" button, serves several tests as a probe: it shows whether a tap got through and whether
 * the scene was loaded afresh.
 */
#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "support/game_test.h"
#include "support/shots.h"
#include "toolkit/aspect_adapters.h"
#include "toolkit/screen_transition.h"

using namespace engine;
using VantoroUtils::VTToolkitUtilities::AppUtils::Engine::ScreenTransition;

namespace {

class ToolkitSceneTest : public GameTest {
 protected:
  // The size has to be set before Start, which brings the game up with these settings. A test may
  // call this repeatedly to try several windows.
  void Open(int width, int height) {
    settings.width = width;
    settings.height = height;
    Start("Toolkit");
  }

  static const std::string& TextOf(std::string_view name) { return Named(name).Get<Text>().text; }
};

}  // namespace

TEST_F(ToolkitSceneTest, ItsControlsAnswerTaps) {
  Open(1440, 1080);
  for (const char* control : {"Raise", "Raise", "Load", "Store page", "mark", "Show", "Move", "Pin the rate"}) {
    Tap(Named(control));
  }
  StepSeconds(0.7f);
  KeepShot("toolkit-used");
  EXPECT_EQ(TextOf("count"), "2");
  EXPECT_EQ(TextOf("asset"), "Sample");
  EXPECT_EQ(Device::Current().Opened(), std::vector{"market://details?id=" + settings.applicationId});
  EXPECT_EQ(Named("mark").Get<Image>().sprite.name, "accept");
  EXPECT_NEAR(Named("moving star").LocalPosition().x, 80, 0.1);
  EXPECT_EQ(TextOf("version"), fmt::format("ver {} ({})", settings.version, settings.buildNumber));

  Tap(Named("popup"));
  StepSeconds(1);
  EXPECT_FALSE(Scenes::FindObject("popup"));
  // The star has crossed from 80 to -80 by the time the popup is gone.
  EXPECT_NEAR(Named("moving star").LocalPosition().x, -80, 0.1);
}

TEST_F(ToolkitSceneTest, ADoubleTapReloadsItAndThePinnedMeterStays) {
  Open(1440, 1080);
  Tap(Named("Pin the rate"));
  Tap(Named("Raise"));
  Tap(Named("Tap twice"));
  // Too long a gap for a double tap, so the next tap only starts a new pair and the count stays at
  // 1. The third tap follows at once, completes that pair and reloads the scene, which resets the
  // count to 0.
  StepSeconds(0.4f);
  Tap(Named("Tap twice"));
  EXPECT_EQ(TextOf("count"), "1");
  Tap(Named("Tap twice"));
  StepSeconds(2);
  EXPECT_EQ(TextOf("count"), "0");
  EXPECT_TRUE(TextOf("rate") == "FPS: 60" || TextOf("rate") == "FPS: 61") << TextOf("rate");
}

TEST_F(ToolkitSceneTest, TheCurtainBlocksTapsUntilItHasLifted) {
  Open(1440, 1080);
  Tap(Named("Fade"));
  StepSeconds(0.5f);
  // A copy, so both checks below see the colour of this moment.
  const Color curtain = Named("[=ScreenTransition= Controller]").FindInChildren<Image>()->color;
  EXPECT_GT(curtain.a, 0.9f);
  EXPECT_GT(curtain.b, 0.5f) << "the colour that was asked for";
  // Falls on the curtain and is lost. The same tap 0.6 s later counts, which makes the final count
  // 1 and not 2.
  Tap(Named("Raise"));
  StepSeconds(0.6f);
  Tap(Named("Raise"));
  EXPECT_EQ(TextOf("count"), "1");
}

TEST_F(ToolkitSceneTest, InManualModeTheCurtainStaysUntilItIsLifted) {
  Open(1440, 1080);
  ScreenTransition::SetMode(false);
  ScreenTransition& curtain = ScreenTransition::Instance();
  int fadeOuts = 0;
  ScreenTransition::OnFadeOut.Add(curtain, [&] { ++fadeOuts; });
  Tap(Named("Fade"));
  // Far longer than the automatic fade of the test above needs to lift again, so a curtain that is
  // still opaque is waiting to be told.
  StepSeconds(3);
  EXPECT_EQ(fadeOuts, 1);
  EXPECT_EQ(curtain.ImageForTransition().color.a, 1);
  Tap(Named("Raise"));
  // Lifts the curtain by hand, after which the second "Raise" is the only one that counts.
  curtain.StartRoutine(curtain.HideBlinds(1));
  StepSeconds(0.6f);
  Tap(Named("Raise"));
  EXPECT_EQ(TextOf("count"), "1");
}

TEST_F(ToolkitSceneTest, ItsLayersDrawAnOrderAndOneGivesItUp) {
  Open(1440, 1080);
  const auto changers = Scenes::FindAll<OrderLayerChanger>();
  ASSERT_EQ(changers.size(), 3u);
  for (const auto& changer : changers) {
    const Object& layer = changer->GetObject();
    // Whole-number division: any order from 200 to 299 passes, since the exact value is drawn.
    EXPECT_EQ(layer.Get<Canvas>().sortingOrder / 100, 2);
    // A layer that also has a CanvasToggle is the one that gives up its own sorting.
    EXPECT_EQ(layer.Get<Canvas>().overrideSorting, !layer.Find<CanvasToggle>());
  }
}

TEST_F(ToolkitSceneTest, ItsAdaptersFitTheScreen) {
  const struct {
    int width, height;
    float backScale, cardsScale, arrowX;
  } screens[] = {{1440, 1080, 0.75f, 1.15f, 46},
                 {1728, 1080, 1, 1, 96},
                 {2400, 1080, 1, 1.2f, 46},
                 {1080, 1920, 0.75f, 1.15f, 96}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    Open(screen.width, screen.height);
    KeepShot(fmt::format("toolkit-{}x{}", screen.width, screen.height));
    EXPECT_EQ(Named("back").localScale.x, screen.backScale);
    EXPECT_EQ(Named("cards").localScale.x, screen.cardsScale);
    EXPECT_NEAR(Named("right").LocalPosition().x, screen.arrowX, 0.01);
    const Rect view = Camera::Main().View();
    for (const Object* card : Named("cards").Children()) {
      // The union equals the view only if the card adds nothing to it, which means that it lies
      // wholly inside.
      EXPECT_EQ(view.Union(card->FindRect()->WorldRect()), view) << card->name;
    }
  }
  // Outside the loop, so these sizes are checked only in the last window, 1080x1920.
  EXPECT_EQ(Named("stretched").Rect().Size(), Vec2(56, 56));
  EXPECT_NEAR(Named("inline").Rect().Height(), 84, 5);
  EXPECT_EQ(Named("Pin the rate").Rect().Width(), 283);
}

TEST_F(ToolkitSceneTest, OfABurstOfResizesOnlyTheFirstIsReported) {
  Open(1440, 1080);
  StepSeconds(0.5f);
  for (const int width : {1500, 1600}) {
    Screen::Resize(width, 1080);
    // The second resize comes 0.3 s after the first, and 0.3 s after that the label still shows
    // 1500.
    StepSeconds(0.3f);
  }
  EXPECT_EQ(TextOf("window size"), "1500 x 1080");
}
