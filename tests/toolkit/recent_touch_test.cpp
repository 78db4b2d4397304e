#include "engine/input/events.h"
#include "engine/input/input_queue.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "support/gestures.h"

using namespace engine;

namespace {

struct Pad : Component,
             IPointerDownHandler,
             IPointerUpHandler,
             IPointerClickHandler,
             IDragHandler,
             IEndDragHandler,
             IDropHandler,
             IPointerExitHandler {
  std::string log;

  std::string Take() { return std::exchange(log, ""); }
  void OnPointerDown(PointerEvent&) override { log += "down "; }
  void OnPointerUp(PointerEvent&) override { log += "up "; }
  void OnPointerClick(PointerEvent&) override { log += "click "; }
  void OnDrag(PointerEvent&) override { log += "drag "; }
  void OnEndDrag(PointerEvent&) override { log += "end "; }
  void OnDrop(PointerEvent&) override { log += "drop "; }
  void OnPointerExit(PointerEvent&) override { log += "exit "; }
};

class RecentTouchTest : public GestureTest {
 protected:
  void Launch() override {
    AddEventSystem();
    Object& canvas = MakeCanvas();
    left = AddPad(canvas, -200);
    right = AddPad(canvas, 200);
  }

  static Pad& AddPad(Object& canvas, float x) {
    Image& block = AddBlock(canvas, "pad", kWhite);
    block.raycastTarget = true;
    block.GetObject().Rect().Place(kCenter, {x, 0}, {200, 200});
    return block.GetObject().Add<Pad>();
  }

  Ref<Pad> left, right;
};

}  // namespace

TEST_F(RecentTouchTest, ASecondFingerEndsTheFirstOnesDragForGood) {
  FingerDown(*left, 0);
  FingerMove(Spot(*left).point + Vec2(40, 0), 0);
  FingerDown(*right, 1);
  EXPECT_EQ(left->Take(), "down drag end up exit ");
  FingerMove(*left, 0);
  FingerUp(0);
  FingerUp(1);
  EXPECT_EQ(left->Take(), "");
  EXPECT_EQ(right->Take(), "down up click exit ");
  Tap(*left);
  EXPECT_EQ(left->Take(), "down up click exit ");
}

TEST_F(RecentTouchTest, ARestingPalmNeitherBlocksTapsNorPressesAgain) {
  FingerDown(*left, 0);
  for (const int finger : {1, 1, 2}) {
    FingerDown(*right, finger);
    FingerUp(finger);
    Step(3);
    EXPECT_EQ(right->Take(), "down up click exit ");
  }
  FingerUp(0);
  EXPECT_EQ(left->Take(), "down up exit ");
}

TEST_F(RecentTouchTest, OfTwoFingersInOneFrameOnlyTheLaterPresses) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    InputQueue::Touch(0, phase, Spot(*left).point);
    InputQueue::Touch(1, phase, Spot(*right).point);
    Step();
  }
  EXPECT_EQ(left->Take(), "");
  EXPECT_EQ(right->Take(), "down up click exit ");
}
