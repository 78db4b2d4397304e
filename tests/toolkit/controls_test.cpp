/*
 * Tests the toolkit's controls on a canvas that the fixture makes in Launch. Each test builds its
 * control in code and fills in the fields it needs, then taps it, calls it directly or resizes the
 * screen, and steps time before it looks at the outcome. Several tests aim at awkward moments: a
 * press before the control was ever active, a flip during a movement, a deactivation during a
 * wait.
 */
#include "engine/audio/jukebox.h"
#include "engine/core/screen.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "support/gestures.h"
#include "toolkit/adaptive_layout_group.h"
#include "toolkit/sound_player.h"
#include "toolkit/state_button.h"
#include "toolkit/switcher.h"
#include "toolkit/text_adjuster.h"

using namespace engine;
using namespace VantoroUtils::VTToolkitUIElements::UIKit;

namespace {

class ControlsTest : public GestureTest {
 protected:
  void Launch() override { canvas = MakeCanvas(); }

  // The player sits on the button's own object, so tapping the player clicks the button. The
  // sounds are filled in before the first step, so they are there when the first frame runs.
  SoundPlayer& AddPlayer() {
    auto& player = AddButton(*canvas, "button", "ui/back").GetObject().Add<SoundPlayer>();
    player._uiSounds = std::make_shared<UIKitSounds>();
    player._uiSounds->SoundClick = AudioClip::Load("sounds/click");
    Step();
    return player;
  }

  Ref<Object> canvas;
};

}  // namespace

TEST_F(ControlsTest, AButtonPressedBeforeItWasEverActiveShowsItsPressedLook) {
  // The page is inactive before the button is added to it, so the press below reaches a button
  // that has never been active.
  Image& face = AddImage(canvas->AddChild("page").SetActive(false), "face", "ui/decline");
  auto& button = face.GetObject().Add<StateButton>();
  button._stateImage = Sprite::Load("ui/accept");
  button.ChangeState();
  face.GetObject().Parent()->SetActive(true);
  EXPECT_EQ(face.sprite.name, "accept");
  button.ResetState();
  // The second reset must change nothing. If it toggled as ChangeState does, the face would show
  // "accept" again.
  button.ResetState();
  EXPECT_EQ(face.sprite.name, "decline");
}

TEST_F(ControlsTest, AFlipButtonStandsOnItsHeadWhilePressed) {
  Object& arrow = AddImage(*canvas, "arrow", "ui/back").GetObject();
  arrow.Get<Image>().raycastTarget = true;
  arrow.SetScale(2);
  auto& button = arrow.Add<FlipStateButton>();
  button.onClick.Add(button, &StateButton::ChangeState);
  Step();
  Tap(arrow);
  // Only the sign of y flips; the size of 2 is kept, where a flip to a fixed -1 would shrink the
  // arrow.
  EXPECT_EQ(arrow.localScale, Vec2(2, -2));
  Tap(arrow);
  EXPECT_EQ(arrow.localScale, Vec2(2, 2)) << "upside down, it still takes taps";
}

TEST_F(ControlsTest, AKnobNeverRestsHalfWay) {
  Object& track = AddBlock(*canvas, "switch", kWhite).GetObject();
  auto& button = track.Add<StateButton>();
  auto& switcher = track.Add<Switcher>();
  // The knob rests 30 right of the centre, and its other resting place is the mirror image at -30.
  switcher._slider = track.AddChild("knob").Rect().Place(kCenter, {30, 0}, {40, 40});
  // Flips come 0.1 seconds apart, so one may begin while the knob still moves. A switcher that
  // took its goal from the knob's present place would stop somewhere in between. Three flips, an
  // odd number, must end pressed and at -30.
  for (int flip = 0; flip < 3; ++flip) {
    switcher.ChangeState();
    StepSeconds(0.1f);
  }
  StepSeconds(0.2f);
  EXPECT_EQ(switcher._slider->anchoredPosition.x, -30);
  EXPECT_TRUE(button.IsPressedState());
}

TEST_F(ControlsTest, AClickSoundsOnceAndHoldsBackOnlyTheFirstAction) {
  SoundPlayer& player = AddPlayer();
  // The id tells one playing of the clip from another, so an unchanged id means that no second
  // sound has started.
  const auto latestSound = [&] { return Jukebox::Find(Jukebox::kUiSounds, player._uiSounds->SoundClick)->id; };
  std::string ran;
  Tap(player);
  const int sound = latestSound();
  // The tap has already played the sound, so this call must not play it again. It leaves A
  // waiting, and B is dropped because of that wait: nothing has run after 0.3 seconds, and only A
  // after 0.8.
  player.PlayClickSound({player, [&] { ran += "A"; }});
  player.PlayClickSound({player, [&] { ran += "B"; }});
  EXPECT_EQ(latestSound(), sound);
  StepSeconds(0.3f);
  EXPECT_EQ(ran, "");
  StepSeconds(0.5f);
  EXPECT_EQ(ran, "A");
}

TEST_F(ControlsTest, APlayerDeactivatedDuringItsWaitComesBackIdle) {
  SoundPlayer& player = AddPlayer();
  std::string ran;
  player.PlayClickSound({player, [&] { ran += "A"; }});
  // Ends the wait for A without running it. A player that still took itself to be waiting would
  // then refuse B.
  player.GetObject().SetActive(false).SetActive(true);
  player.PlayClickSound({player, [&] { ran += "B"; }});
  StepSeconds(1);
  EXPECT_EQ(ran, "B");
}

TEST_F(ControlsTest, AnAdjusterFollowsARotationEvenWhileDisabled) {
  Text& label = AddLabel(*canvas, "label", "Hello", 30, kBlack);
  auto& adjuster = label.GetObject().Add<TextAdjuster>();
  adjuster._textField = label;
  adjuster._alignment = TextAlignment::Left;
  // Tall and narrow, at 2400 / 1080 = 2.22, the label gets the alignment set above; at 2048 / 1536
  // = 1.33 it is centred instead.
  Screen::Resize(1080, 2400);
  Step();
  EXPECT_EQ(label.alignment, TextAlignment::Left);
  adjuster.enabled = false;
  Screen::Resize(1536, 2048);
  Step();
  EXPECT_EQ(label.alignment, TextAlignment::Center);
}

TEST_F(ControlsTest, AColumnTurnsIntoARow) {
  auto& group = canvas->AddChild("group").Add<AdaptiveLayoutGroup>();
  // The children keep their own sizes, so the test sees only how the group places them.
  group.childControlWidth = group.childControlHeight = false;
  const RectTransform& first = group.GetObject().AddChild("first").Rect();
  const RectTransform& second = group.GetObject().AddChild("second").Rect();
  Step();
  // y grows upwards, so the second child of a column lies at a negative offset.
  EXPECT_EQ(second.anchoredPosition - first.anchoredPosition, Vec2(0, -100));
  group.SetIsVertical(false);
  Step();
  EXPECT_EQ(second.anchoredPosition - first.anchoredPosition, Vec2(100, 0));
}
