/*
 * Drags, flings and wheels a list of 3000 in a view of 400 and reads how far its content has
 * moved. Scrolled grows from 0 at the top to 3000 - 400 = 2600 at the bottom, and goes beyond
 * either end only while it is pulled or springs back. The content carries a button, so the tests
 * can also tell a tap from a touch that belongs to scrolling.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "support/gestures.h"

using namespace engine;

class ScrollRectTest : public GestureTest {
 protected:
  void Launch() override {
    list = AddScroll(MakeCanvas(), {400, 3000});
    middle = Spot(*list).point;
    Object& page = list->content->GetObject();
    page.Add<Image>();
    page.Add<Button>().onClick.Add(page, [this] { ++clicks; });
  }

  // Also used for a strip inside the list, so it touches no member.
  static ScrollRect& AddScroll(Object& parent, Vec2 contentSize) {
    Object& view = parent.AddChild("view");
    view.Rect().Pivot(kTop).Place(kTop, {}, {400, 400});
    view.Add<Image>();
    auto& scroll = view.Add<ScrollRect>();
    scroll.content = view.AddChild("content").Rect().Pivot(kTopLeft).Place(kTopLeft, {}, contentSize);
    return scroll;
  }

  float Scrolled() { return list->content->anchoredPosition.y; }
  void Swipe(Vec2 way) { Drag(middle, middle + way, 10); }

  Ref<ScrollRect> list;
  Vec2 middle{};
  int clicks = 0;
};

TEST_F(ScrollRectTest, AFlingCoastsAndATapCatchesItWithoutClicking) {
  Swipe({30, 150});
  const float lifted = Scrolled();
  Step(10);
  EXPECT_GT(Scrolled(), lifted + 80);
  EXPECT_EQ(list->content->anchoredPosition.x, 0);

  // The first tap only stops the moving list. The second finds it at rest and reaches the button.
  Tap(middle);
  const float caught = Scrolled();
  Step(10);
  EXPECT_EQ(Scrolled(), caught);
  EXPECT_EQ(clicks, 0);
  Tap(middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, SpringsBackAtBothEndsAndWhenTheContentShrinks) {
  Swipe({0, -180});
  EXPECT_LT(Scrolled(), -30);
  StepSeconds(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.5f);

  list->SetNormalizedPosition(kVertical, 0.1f);
  Swipe({0, 180});
  StepSeconds(2);
  EXPECT_NEAR(Scrolled(), 2600, 0.5f);

  // Content shorter than the view has just one resting place, the top.
  list->content->sizeDelta.y = 100;
  StepSeconds(2);
  EXPECT_NEAR(Scrolled(), 0, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelStopsAtTheEnds) {
  TurnWheel(middle, -2);
  EXPECT_NEAR(Scrolled(), 200, 0.01f);
  // Two notches went 200, so five would go 500 back, past the top.
  TurnWheel(middle, 5);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ANestedStripHandsOnDragsAcrossItsAxis) {
  ScrollRect& strip = AddScroll(list->content->GetObject(), {3000, 400});
  // The strip scrolls only sideways. Without inertia it stays where the first swipe left it, so
  // the second, mostly upright one can be shown to move the list alone.
  std::swap(strip.horizontal, strip.vertical);
  strip.inertia = false;
  Swipe({-150, 20});
  EXPECT_NEAR(strip.content->anchoredPosition.x, -135, 0.1f);
  EXPECT_EQ(Scrolled(), 0);
  Swipe({-20, 150});
  EXPECT_NEAR(strip.content->anchoredPosition.x, -135, 0.1f);
  EXPECT_GT(Scrolled(), 100);
}
