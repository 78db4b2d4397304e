/*
 * Opens a dropdown of twenty options by tapping, closes it once without a choice and once by
 * choosing a row. The popup is found by path below the dropdown's own object, and its rows by
 * their option text.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/image.h"
#include "support/gestures.h"
#include "support/shots.h"

using namespace engine;
using DropdownTest = GestureTest;

TEST_F(DropdownTest, ARowIsChosenAfterScrollingAndAPressBesideTheListOnlyClosesIt) {
  Object& object = MakeCanvas().AddChild("dropdown");
  object.Rect().Place(kTop, {0, -60}, {400, 60});
  object.Add<Image>(Color::Hex(0xffe9b0));
  auto& dropdown = object.Add<Dropdown>();
  dropdown.captionText = object.AddChild("caption").Rect().Stretch().GetObject().Add<Text>();
  dropdown.captionText->color = kBlack;
  for (int i = 0; i < 20; ++i) dropdown.AddOption("Option " + std::to_string(i));
  std::vector<std::string> chosen;
  // Records the caption rather than the index, so the caption has to be up to date before the
  // handlers run.
  dropdown.onValueChanged.Add(object, [&](int) { chosen.push_back(dropdown.captionText->text); });

  Tap(dropdown);
  KeepShot("dropdown");
  ASSERT_TRUE(dropdown.IsExpanded());
  Tap({5, 5});
  EXPECT_FALSE(dropdown.IsExpanded());

  Tap(dropdown);
  // Row 18 is far down the list and has to be scrolled into view before a tap can reach it.
  TurnWheel(*object.FindChild("dropdown-popup/list"), -30);
  Tap(*object.FindChild("dropdown-popup/list/rows/Option 18"));
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.Value(), 18);
  EXPECT_EQ(chosen, std::vector<std::string>{"Option 18"});
}
