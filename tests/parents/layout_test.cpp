/*
 * Checks how the parents' pages adapt to the shape of the screen. Wide screens keep the side menu
 * in view and put the home page in two columns; upright ones hide the menu behind a button and
 * fold the page into one column. The tests resize a running app, measure the texts, menu and
 * blocks, and replay swipes and taps. WalkThrough also keeps a shot of both ends of each page.
 */
#include "engine/render/image.h"
#include "parents_test.h"
#include "support/shots.h"

using namespace engine;
using namespace testing;

namespace {

class ParentsLayoutTest : public ParentsTest {
 protected:
  // Describes a column by its active blocks from top to bottom: the first four bytes of a block's
  // text, or "picture" if it has none. Inactive blocks are left out, as the page may keep them
  // after folding.
  static std::vector<std::string> BlocksOf(const char* column) {
    std::vector<std::string> names;
    for (const Object* block : Named("columns").FindChild(column)->Children()) {
      const auto* heading = block->FindInChildren<Text>();
      if (block->IsActiveSelf()) names.push_back(heading ? heading->text.substr(0, 4) : "picture");
    }
    return names;
  }

  // Every shown text lies within the screen's width.
  static void ExpectNothingSticksOut() {
    // The small margin absorbs rounding for texts that end exactly at the edge.
    const Rect view = Camera::Main().View().Grown(0.01f);
    for (Text* text : Scenes::FindAll<Text>()) {
      if (text->text.empty()) continue;
      const Rect bounds = text->GetObject().LocalToWorld().Bounds(text->TextBounds());
      EXPECT_TRUE(bounds.min.x >= view.min.x && bounds.max.x <= view.max.x) << text->text;
    }
  }

  void WalkThrough(const std::string& label, std::initializer_list<const char*> pages) {
    const struct {
      const char* name;
      int width, height;
    } screens[] = {
        {"phone", 1600, 720}, {"phone-upright", 720, 1600}, {"tablet", 1200, 900}, {"tablet-upright", 900, 1200}};
    for (const auto& [name, width, height] : screens) {
      Resize(width, height);
      for (const char* page : pages) {
        const std::string shot = fmt::format("parents-{}-{}-{}", label, name, page);
        SCOPED_TRACE(shot);
        Open(page);
        ExpectNothingSticksOut();
        KeepShot(shot);
        TurnWheel(Screen::Size() / 2.f, -100);
        KeepShot(shot + "-end");
        // Back to the top, so that the next visit to this page does not start scrolled down.
        TurnWheel(Screen::Size() / 2.f, 100);
      }
      // Only upright screens have a panel to open; on wide ones the menu is already in view.
      if (width > height) continue;
      Press(Named("menu-button"));
      KeepShot(fmt::format("parents-{}-{}-menu", label, name));
    }
    EXPECT_EQ(MissingGlyphCount(), 0);
  }
};

TEST_F(ParentsLayoutTest, EveryPageFitsEveryScreen) {
  Visit();
  WalkThrough("built-in", {"About us", "FAQ", "Settings", "Home"});
  settings.locale = "de-DE";
  Visit("ForParentsDeveloper");
  WalkThrough("developer", {"Settings", "Downloads"});
  UseService();
  settings.locale = "ru-RU";
  Visit();
  WalkThrough("remote", {"About us", "FAQ", "Settings", "Home"});
}

TEST_F(ParentsLayoutTest, TheMenuTakesItsWidthFromTheScreen) {
  const struct {
    int width, height;
    float menu;
  } cases[] = {{2340, 1080, 391.4f}, {1080, 2340, 398.8f}, {2048, 1536, 216},
               {1080, 2700, 403.2f}, {1536, 2048, 378},    {6000, 1000, 160}};
  Visit();
  for (const auto& [width, height, menu] : cases) {
    Resize(width, height);
    EXPECT_EQ(IsShown("side-menu"), width > height);
    if (width < height) Press(Named("menu-button"));
    EXPECT_NEAR(Named("side-menu").Rect().Width(), menu, 0.1f) << width << "x" << height;
    EXPECT_NEAR(Named("side-menu").Rect().WorldRect().min.x, Camera::Main().View().min.x, 0.01f);
  }
}

TEST_F(ParentsLayoutTest, ThePanelClosesOnAnotherPageOrTheFadeAndSurvivesATurnInMidSlide) {
  settings.width = 1080;
  settings.height = 2340;
  Visit();
  EXPECT_FALSE(IsShown("side-menu"));
  // Home is the page already shown, so choosing it leaves the panel open, unlike FAQ below.
  Open("Home");
  EXPECT_TRUE(IsShown("side-menu"));
  Open("FAQ");
  EXPECT_TRUE(IsShown("faq-page") && !IsShown("side-menu"));

  Press(Named("menu-button"));
  Tap({1000, 1000});
  // Five frames are enough for the fade to go but leave the panel sliding when the screen turns.
  Step(5);
  EXPECT_FALSE(IsShown("fade"));
  Resize(2340, 1080);
  StepSeconds(1);
  Press(Named("Settings"));
  EXPECT_TRUE(IsShown("settings-page"));
}

TEST_F(ParentsLayoutTest, TheHomePageFoldsIntoOneColumnAndBack) {
  Visit();
  Resize(1080, 2340);
  // Each row gives its picture first, whichever side it stood on. Row 1 has "Scra" on the left and
  // its picture on the right, yet folds into "picture", "Scra".
  EXPECT_THAT(BlocksOf("left"),
              ElementsAre("picture", "Join", "picture", "Scra", "picture", "Buil", "picture", "Nine"));
  Resize(2340, 1080);
  EXPECT_THAT(BlocksOf("left"), ElementsAre("picture", "Scra", "picture", "Nine"));
  EXPECT_THAT(BlocksOf("right"), ElementsAre("Join", "picture", "Buil", "picture"));
  for (int row = 0; row < 4; ++row) {
    const Object& columns = Named("columns");
    EXPECT_FLOAT_EQ(columns.Child(0).Child(row).Position().y, columns.Child(1).Child(row).Position().y);
  }
}

TEST_F(ParentsLayoutTest, ASidewaysSwipeTurnsAGalleryAndAnUpwardOneScrollsThePage) {
  UseService();
  Visit();
  const Object& gallery = Named("gallery");
  const Vec2 middle = Spot(gallery).point;
  Drag(middle, middle - Vec2(150, 0));
  StepSeconds(0.5f);
  // The first product lists a.png and then banana.png, so one swipe to the left brings up the
  // second.
  EXPECT_EQ(ObjectAt(middle)->Get<Image>().sprite.name, "img/banana.png");

  Drag(middle, middle + Vec2(0, 150));
  // Asks for 100 of the 150 dragged, so the page need not follow the finger exactly.
  EXPECT_GT(Spot(gallery).point.y, middle.y + 100);
}

}  // namespace
