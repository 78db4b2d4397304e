/*
 * Checks which finger owns the press when several touch the screen: the latest one to go down
 * takes it over. Two pads side by side record the pointer events they get as words, and a test
 * plays fingers on them and compares the words. Take also empties the record, so each comparison
 * covers only what came since the one before.
 */
#include "engine/input/input_queue.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "support/gestures.h"
#include "support/pointer_probe.h"

using namespace engine;

namespace {

class RecentTouchTest : public GestureTest {
 protected:
  void Launch() override {
    AddEventSystem();
    Object& canvas = MakeCanvas();
    left = AddPad(canvas, -200);
    right = AddPad(canvas, 200);
  }

  static PointerProbe& AddPad(Object& canvas, float x) {
    Image& block = AddBlock(canvas, "pad", kWhite);
    block.raycastTarget = true;
    block.GetObject().Rect().Place(kCenter, {x, 0}, {200, 200});
    return block.GetObject().Add<PointerProbe>();
  }

  Ref<PointerProbe> left, right;
};

}  // namespace

TEST_F(RecentTouchTest, ASecondFingerEndsTheFirstOnesDragForGood) {
  FingerDown(*left, 0);
  FingerMove(Spot(*left).point + Vec2(40, 0), 0);
  FingerDown(*right, 1);
  // The drag is closed by the other finger's press, with an up but no click. Finger 0 is still
  // down, yet its later move and lift reach neither pad.
  EXPECT_EQ(left->Take(), "down begin drag end up exit ");
  FingerMove(*left, 0);
  FingerUp(0);
  FingerUp(1);
  EXPECT_EQ(left->Take(), "");
  EXPECT_EQ(right->Take(), "down up click1 exit ");
  Tap(*left);
  EXPECT_EQ(left->Take(), "down up click1 exit ");
}

TEST_F(RecentTouchTest, ARestingPalmNeitherBlocksTapsNorPressesAgain) {
  FingerDown(*left, 0);
  int taps = 0;
  // Quick taps on one target count up, whichever finger makes them.
  for (const int finger : {1, 1, 2}) {
    FingerDown(*right, finger);
    FingerUp(finger);
    Step(3);
    // The count runs on to click3 although the third tap is made by finger 2.
    EXPECT_EQ(right->Take(), "down up click" + std::to_string(++taps) + " exit ");
  }
  FingerUp(0);
  EXPECT_EQ(left->Take(), "down up exit ");
}

TEST_F(RecentTouchTest, OfTwoFingersInOneFrameOnlyTheLaterPresses) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    // Both touches are queued before the single Step, so they fall in one frame. The earlier one
    // leaves no trace on its pad, not even a down.
    InputQueue::Touch(0, phase, Spot(*left).point);
    InputQueue::Touch(1, phase, Spot(*right).point);
    Step();
  }
  EXPECT_EQ(left->Take(), "");
  EXPECT_EQ(right->Take(), "down up click1 exit ");
}
