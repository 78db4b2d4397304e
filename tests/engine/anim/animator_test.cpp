/*
 * Drives an object's scale through two one-second clips and reads the scale back after a number of
 * frames. Triggers are set by name and take effect while stepping, so a step follows before each
 * check. The object and its animator are made anew in Launch.
 */
#include "engine/anim/animator.h"

#include "engine/core/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  void Launch() override {
    card = Object::Create("card");
    animator = card->Add<Animator>();
    // "In" goes from 0 to 2 and "Out" from 5 to 4, so the scale tells which clip wrote last.
    animator->clips = {{"In", 1, {{{{0, 0}, {1, 2, Linear}}, &Object::SetScale}}},
                       {"Out", 1, {{{{0, 5}, {1, 4}}, &Object::SetScale}}}};
  }

  Ref<Object> card;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, RunsOnlyWhileEnabledAndKeepsThePose) {
  animator->enabled = false;
  animator->SetTrigger("In");
  Step(3);
  EXPECT_EQ(card->localScale.x, 1);

  animator->enabled = true;
  Step();
  EXPECT_EQ(card->localScale.x, 0);
  // A quarter of the way from 0 to 2 is 0.5, and the tolerance leaves room for a frame more or
  // less.
  StepSeconds(0.25f);
  animator->enabled = false;
  StepSeconds(2);
  EXPECT_NEAR(card->localScale.x, 0.5f, 0.05f);
}

TEST_F(AnimatorTest, ATriggerInterruptsAndAFinishedClipLetsGo) {
  animator->SetTrigger("In");
  StepSeconds(0.5f);
  animator->SetTrigger("Out");
  StepSeconds(1.1f);
  EXPECT_EQ(card->localScale.x, 4);

  // The finished clip would put 4 back here if it still held the object.
  card->SetScale(7);
  animator->SetTrigger("Unknown");
  expectedFaults = 1;
  Step(2);
  EXPECT_EQ(card->localScale.x, 7);
}

}  // namespace
}  // namespace engine
