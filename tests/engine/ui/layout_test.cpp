/*
 * Builds small panels, steps a frame so that the layout runs, and compares the resulting
 * rectangles. Panel and Child make the objects, and Places turns the active children into one
 * string, so position, size and order are checked in a single comparison. Some tests change a
 * panel and step again, which also covers laying out anew what was already placed.
 */
#include "engine/render/drawable.h"
#include "engine/text/text.h"
#include "engine/ui/layout_group.h"
#include "support/engine_test.h"

using namespace engine;
using enum ContentSizeFitter::FitMode;

namespace {

// Like wrapped text: 1000 wide on one line of 10.
struct Prose : Graphic {
  void Draw(Painter&) override {}
  float PreferredWidth() override { return 1000; }
  // 250 wide makes four lines, 40 high, and 500 wide makes two, 20 high.
  float PreferredHeight(float width) override { return 10 * std::ceil(1000 / width); }
};

class LayoutTest : public EngineTest {
 protected:
  static Object& Panel(Vec2 size) {
    Object& panel = Object::Create("panel");
    panel.Rect().Pivot(kTopLeft).sizeDelta = size;
    return panel;
  }

  static Object& Child(Object& parent) { return parent.AddChild("child").Rect().GetObject(); }

  // "left,top widthxheight" of each active child, from the upper left corner of the panel.
  static std::string Places(const Object& parent) {
    std::string places;
    for (Object* child : parent.Children()) {
      if (!child->IsActiveSelf()) continue;
      // World y points up, so the top edge is negated to count downwards. Subtracting from 0 keeps
      // a top edge at zero from being printed as "-0".
      const Rect rect = child->Rect().WorldRect();
      places += fmt::format("{:g},{:g} {:g}x{:g}; ", rect.min.x, 0 - rect.max.y, rect.Width(), rect.Height());
    }
    return places;
  }
};

}  // namespace

TEST_F(LayoutTest, ARowGivesLeastThenPreferredThenFlexibleSizes) {
  Object& panel = Panel({});
  auto& row = panel.Add<HorizontalLayoutGroup>();
  row.padding = Edges::All(10);
  row.spacing = 20;
  row.childAlignment = ChildAlignment::MiddleRight;
  auto &first = Child(panel).Add<LayoutElement>(), &second = Child(panel).Add<LayoutElement>();
  // An inactive child takes neither room nor spacing.
  Child(panel).SetActive(false);
  first.minWidth = 50;
  first.preferredWidth = 150;
  first.preferredHeight = 40;
  second.minWidth = 100;
  second.flexibleHeight = 1;

  // Padding and spacing take 40 of the width. At 100 the remaining 60 are less than the minimums
  // 50 and 100, which stay and run over the edge. At 240 there are 200, and the 50 above the
  // minimums go to the first, which prefers more. At 400 there are 110 beyond the preferred 150
  // and 100: they shift the row right, to 10 + 110 = 120, or widen the second to 210 once it is
  // flexible.
  const std::tuple<float, float, const char*> cases[] = {
      {100, 0, "10,30 50x40; 80,10 100x80; "},
      {240, 0, "10,30 100x40; 130,10 100x80; "},
      {400, 0, "120,30 150x40; 290,10 100x80; "},
      {400, 1, "10,30 150x40; 180,10 210x80; "},
  };
  for (const auto& [width, flexible, places] : cases) {
    panel.Rect().sizeDelta = {width, 100};
    second.flexibleWidth = flexible;
    Step();
    EXPECT_EQ(Places(panel), places);
  }
}

TEST_F(LayoutTest, WrappedTextSetsTheHeightOfAllAboveItInOnePass) {
  Object& panel = Panel({500, 0});
  panel.Add<VerticalLayoutGroup>().spacing = 5;
  panel.Add<ContentSizeFitter>(Unconstrained, PreferredSize);
  Object& columns = Child(panel);
  columns.Add<HorizontalLayoutGroup>();
  // Two texts share the columns at 250 each, so they are 40 high. The third stands below at the
  // full 500 and is 20 high. With the spacing the panel becomes 40 + 5 + 20 = 65, though the
  // heights are known only after the widths.
  for (Object* parent : {&columns, &columns, &panel}) Child(*parent).Add<Prose>();
  Step();
  EXPECT_EQ(Places(columns), "0,0 250x40; 250,0 250x40; ");
  EXPECT_EQ(Places(panel), "0,0 500x40; 0,45 500x20; ");
  EXPECT_EQ(panel.Rect().Height(), 65);
}

// Squeezed, it would be drawn over its neighbours. A text that shrinks or is cut may be squeezed.
TEST_F(LayoutTest, ACrowdedColumnKeepsTheHeightOfATextThatCanNeitherShrinkNorBeCut) {
  Object& panel = Panel({300, 60});
  panel.Add<VerticalLayoutGroup>();
  std::vector<Text*> texts;
  for (const TextOverflow overflow : {TextOverflow::Overflow, TextOverflow::Ellipsis}) {
    Text& text = Child(panel).Add<Text>();
    text.text = "Links and settings sit behind a sum";
    text.overflow = overflow;
    texts.push_back(&text);
  }
  Step();
  // Makes sure that the first text alone is taller than the panel, without which nothing would be
  // squeezed.
  EXPECT_GT(texts[0]->PreferredHeight(300), 60);
  EXPECT_EQ(texts[0]->GetObject().Rect().Height(), texts[0]->PreferredHeight(300));
  EXPECT_EQ(texts[1]->GetObject().Rect().Height(), 0);
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSizeAndIgnoredOnesTheirPlace) {
  Object& panel = Panel({200, 400});
  auto& column = panel.Add<VerticalLayoutGroup>();
  column.childControlWidth = column.childControlHeight = false;
  column.childForceExpandHeight = true;
  column.childAlignment = ChildAlignment::MiddleCenter;
  // Children are 100 by 100 from the start. The two in the column leave 200 of the height, so each
  // gets a slot of 200 and sits in its middle, at 50 and 250. The ignored one stays in the middle
  // of the panel, at 150.
  Child(panel);
  Child(panel).Add<LayoutElement>().ignoreLayout = true;
  Child(panel);
  Step();
  EXPECT_EQ(Places(panel), "50,50 100x100; 50,150 100x100; 50,250 100x100; ");
}

TEST_F(LayoutTest, AGridWrapsAndLeavesAMovedChildAloneUntilItsPlaceChanges) {
  Object& panel = Panel({250, 0});
  auto& grid = panel.Add<GridLayoutGroup>();
  panel.Add<ContentSizeFitter>(Unconstrained, MinSize);
  grid.cellSize = {100, 50};
  grid.spacing = {10, 20};
  grid.childAlignment = ChildAlignment::UpperCenter;
  for (int i = 0; i < 3; ++i) Child(panel);
  Step();
  EXPECT_EQ(panel.Rect().Height(), 120);
  // Two columns take 210 of the 250, so the first child stood at 20 and now at 13. Its cell is
  // still the same, so the next step must not pull it back. A single column moves the cell to 75,
  // and then the child follows.
  panel.Child(0).Rect().anchoredPosition.x -= 7;
  Step();
  EXPECT_EQ(Places(panel), "13,0 100x50; 130,0 100x50; 20,70 100x50; ");
  grid.fixedColumnCount = 1;
  Step();
  EXPECT_EQ(Places(panel), "75,0 100x50; 75,70 100x50; 75,140 100x50; ");
  // The tallest content, 80, sets the height of all cells, so rows follow each other at 80 + 20 =
  // 100.
  grid.cellHeightFitsContent = true;
  Child(panel).Add<LayoutElement>().preferredHeight = 80;
  Step();
  EXPECT_EQ(Places(panel), "75,0 100x80; 75,100 100x80; 75,200 100x80; 75,300 100x80; ");
}
