/*
 * Queues raw touches and reads back, frame by frame, the phases that the game would see.
 */
#include "engine/input/input_queue.h"
#include "support/gestures.h"

using namespace engine;
using enum TouchPhase;

class InputTest : public GestureTest {
 protected:
  // Such as "0B|0E 1S|": the id and the initial of the phase of each finger, frame by frame.
  std::string Watch(int frames) {
    std::string seen;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      // The phase is an index into the letters, so their order must match that of TouchPhase.
      for (const Touch& touch : Input::Touches()) seen += std::to_string(touch.fingerId) + "BMSEC"[int(touch.phase)];
      seen += "|";
    }
    return seen;
  }
};

TEST_F(InputTest, NothingIsLostBetweenTwoFrames) {
  float x = 0;
  for (const TouchPhase phase : {Began, Moved, Moved, Ended, Began, Ended}) InputQueue::Touch(0, phase, {++x, 0});
  // A finger shows one phase a frame. The two moves merge, so six events take five frames.
  EXPECT_EQ(Watch(6), "0B|0M|0E|0B|0E||");
}

TEST_F(InputTest, AFingerThatComesDownTwiceIsCancelledFirst) {
  FingerDown({1, 1});
  InputQueue::Touch(0, Began, {5, 5});
  // The new press waits a frame, so that the old touch can end first.
  EXPECT_EQ(Watch(3), "0C|0B|0S|");
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  FingerDown({1, 1});
  EXPECT_TRUE(Input::PrimaryPressed());
  FingerDown({9, 9}, 1);
  EXPECT_FALSE(Input::PrimaryPressed());
  FingerUp();
  // The first finger has lifted, yet the second stays ignored because it came down while another
  // was held.
  InputQueue::Touch(1, Moved, {20, 20});
  EXPECT_EQ(Watch(1), "|");
}

TEST_F(InputTest, GoingToTheBackgroundCancelsEveryFinger) {
  FingerDown({1, 1});
  FingerDown({9, 9}, 1);
  app->SetPaused(true);
  app->SetPaused(false);
  EXPECT_EQ(Watch(2), "0C1C||");
}

TEST_F(InputTest, TheBackKeyLastsOneFrame) {
  PressBack();
  EXPECT_TRUE(Input::BackPressed());
  Step();
  EXPECT_FALSE(Input::BackPressed());
}
