/*
 * Plays finger gestures on a button inside a canvas group and checks its clicks and its pressed
 * look. The click handler only counts, and LooksAtRest judges tint and scale together. That check
 * steps time itself, so each call also moves the test on.
 */
#include "engine/ui/button.h"

#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "support/gestures.h"

using namespace engine;

class ButtonTest : public GestureTest {
 protected:
  void Launch() override {
    Object& canvas = MakeCanvas();
    group = canvas.Add<CanvasGroup>();
    Object& object = canvas.AddChild("button");
    object.Rect();
    image = object.Add<Image>();
    button = object.Add<Button>();
    button->pressedScale = 0.5f;
    button->onClick.Add(object, [this] { ++clicks; });
  }

  // Lets a change of look finish before judging it.
  bool LooksAtRest() {
    StepSeconds(0.2f);
    return image->tint == kWhite && std::abs(button->GetObject().localScale.x - 1) < 1e-4f;
  }

  Ref<CanvasGroup> group;
  Ref<Image> image;
  Ref<Button> button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenLiftedOnItAndInteractable) {
  Tap(*button);
  EXPECT_EQ(clicks, 1);
  // Neither leaving the button before lifting nor arriving with the finger already down is a
  // click.
  Drag(*button, {5, 5});
  Drag({5, 5}, *button);
  for (bool* flag : {&button->interactable, &group->interactable}) {
    *flag = false;
    Tap(*button);
    *flag = true;
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ShowsAPressAndNeverStaysPressed) {
  FingerDown(*button);
  EXPECT_FALSE(LooksAtRest());
  const Bitmap shot = Screenshot();
  EXPECT_NEAR(shot.At(shot.width / 2, shot.height / 2).r, 224, 1);
  FingerMove({5, 5});
  EXPECT_TRUE(LooksAtRest());
  FingerMove(*button);
  EXPECT_FALSE(LooksAtRest());

  // Hidden under the finger, the button is inactive when the finger lifts, yet must not come back
  // pressed.
  button->GetObject().SetActive(false);
  FingerUp();
  button->GetObject().SetActive(true);
  EXPECT_TRUE(LooksAtRest());
  EXPECT_EQ(clicks, 0);
}
