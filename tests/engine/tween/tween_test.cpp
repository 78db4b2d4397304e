/*
 * Steps engine time by hand and checks where tweens and sequences leave an object, what their
 * callbacks counted and which waiters went on. The fixture creates one box at launch. Tests build
 * linear moves for it with MoveTo, step, and read the place back through X, so an expected value
 * is start plus distance times the share of time gone. Nothing moves between steps, which makes
 * the order of stepping and of changes from outside part of each case.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Tweens : EngineTest {
  void Launch() override { box = Object::Create("box"); }
  float X() const { return box->LocalPosition().x; }
  Tween MoveTo(float x, float seconds) const { return tween::LocalMove(box, {x, 0}, seconds).Ease(Linear); }

  Ref<Object> box;
};

// Goes on when the tween ends in whatever way, also when it is killed. `done` points into the
// test, which has to outlive the task.
Task AwaitThenSet(Tween tween, bool* done) {
  co_await tween;
  *done = true;
}

TEST(Easing, FollowsTheStandardCurves) {
  const std::tuple<Easing, float, float> kCases[] = {
      {OutQuad, 0.5f, 0.75f},       {InSine, 0.5f, 0.29289f},     {OutBack, 0.5f, 1.0877f},
      {InOutBack, 0.25f, -0.0997f}, {OutBounce, 0.5f, 0.765625f}, {InOutSine, 0.75f, 0.85355f},
  };
  // The table holds rounded values, hence the tolerance. OutQuad half way is 1 - 0.5 * 0.5 = 0.75.
  for (const auto& [easing, share, expected] : kCases) EXPECT_NEAR(Evaluate(easing, share), expected, 1e-4) << easing;
}

TEST_F(Tweens, ReadsItsStartAfterItsDelayAndEndsExactly) {
  const Tween move = MoveTo(10, 1).Delay(0.5f).Relative();
  StepSeconds(0.25f);
  // Moved while the delay still runs, so the move starts from 5: 5 + 10 * 0.5 = 10 half way, then
  // 15. A start read at creation would give 5 half way.
  box->At({5, 0});
  StepSeconds(0.75f);
  EXPECT_NEAR(X(), 10, 1e-3);
  StepSeconds(0.5f);
  EXPECT_EQ(X(), 15);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, ALoopedSequenceRepeatsItsCallbacksAndAYoyoEndsWhereItBegan) {
  int calls = 0;
  tween::NewSequence()
      .Append(MoveTo(4, 0.25f).OnComplete(*box, [&] { ++calls; }))
      .Append(MoveTo(8, 0.25f))
      .AppendCallback({*box, [&] { calls += 10; }})
      .Loops(3);
  // A round lasts 0.5 s, so this is 0.1 s into the second one, which began at 0 again: 4 * 0.1 /
  // 0.25 = 1.6. Three rounds count 3 * (1 + 10) = 33.
  StepSeconds(0.6f);
  EXPECT_NEAR(X(), 1.6, 1e-3);
  StepSeconds(1);
  EXPECT_EQ(calls, 33);

  // Starts from the 8 left by the loops above, climbs by 1 and 2 to 11, and the second round runs
  // back to 8.
  tween::NewSequence().Append(MoveTo(1, 0.2f).Relative()).Append(MoveTo(2, 0.2f).Relative()).Loops(2, LoopType::Yoyo);
  StepSeconds(0.4f);
  EXPECT_NEAR(X(), 11, 1e-3);
  StepSeconds(0.4f);
  EXPECT_EQ(X(), 8);
}

TEST_F(Tweens, AKeptSequenceCanBeScrubbedRewoundAndRestarted) {
  const Tween sequence = tween::NewSequence().Append(MoveTo(10, 0.5f)).Append(MoveTo(30, 0.5f)).AutoKill(false);
  sequence.SetTimeScale(100);
  Step();
  // Times outside the sequence are clamped: -1 shows the start and 9 the end. At 0.75 the second
  // move is half done, 10 + 20 * 0.5 = 20. The jumps go both ways.
  for (const auto& [time, x] : {std::pair{0.25f, 5.f}, {-1.f, 0.f}, {0.75f, 20.f}, {9.f, 30.f}}) {
    sequence.Goto(time);
    EXPECT_FLOAT_EQ(X(), x) << time;
  }
  // At fourfold speed 0.25 s covers the whole second of the sequence, once backwards and once
  // forwards.
  sequence.SetTimeScale(4);
  sequence.SmoothRewind();
  StepSeconds(0.25f);
  EXPECT_EQ(sequence.Position(), 0);
  EXPECT_EQ(X(), 0);
  sequence.Restart();
  StepSeconds(0.25f);
  EXPECT_TRUE(sequence.IsComplete());
}

// A kept sequence that rests at its start while something else moves its targets shows its start again when it is
// restarted, also for the members that begin later.
TEST_F(Tweens, ARestartedSequenceShowsItsStartWhateverMovedItsTargetsMeanwhile) {
  const Ref<Object> other = Object::Create("other");
  const Tween sequence = tween::NewSequence()
                             .Insert(0, MoveTo(10, 0.5f))
                             .Insert(0.5f, tween::LocalMove(other, {0, 5}, 0.5f).Ease(Linear))
                             .AutoKill(false);
  sequence.Goto(sequence.Duration());
  sequence.Rewind();
  box->At({7, 0});
  other->At({0, 3});
  sequence.Restart();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(other->LocalPosition().y, 0);
  StepSeconds(0.25f);
  EXPECT_EQ(other->LocalPosition().y, 0) << "before its turn, the later member holds its start";
}

TEST_F(Tweens, BlendableMovesAddUpAndATurnTakesTheShortWay) {
  tween::BlendableMove(box, {3, 0}, 0.5f);
  tween::BlendableMove(box, {4, 0}, 1).Ease(OutBack);
  // From 0 the short way to 350 is -10, so half of the two seconds gives -5.
  tween::LocalRotate(box, 350, 2).Ease(Linear);
  StepSeconds(1);
  EXPECT_NEAR(X(), 7, 1e-4);
  EXPECT_NEAR(box->localRotation, -5, 1e-3);
}

TEST_F(Tweens, DiesWithItsTargetOrOwnerAndLetsItsWaiterGoOn) {
  Object& owner = Object::Create("owner");
  Object& waiter = Object::Create("waiter");
  bool ownedEnded = false, targetedEnded = false;
  StartTask(waiter, AwaitThenSet(tween::Scale(waiter, 2, 9).Owner(owner), &ownedEnded));
  StartTask(waiter, AwaitThenSet(MoveTo(1, 9), &targetedEnded));
  tween::NewSequence().Append(MoveTo(1, 0.1f));
  // Has no length, so its callback runs early, while the other tweens are still under way, and
  // destroys an owner and a target. The waiter itself survives to resume both tasks. Their tweens
  // last 9 s and only 0.25 s are stepped, so the flags can't come from a normal end.
  tween::Scale(box, 2, 0).OnComplete(waiter, [&] {
    tween::Kill(waiter.AddChild("unrelated"));
    owner.Destroy();
    box->Destroy();
  });
  StepSeconds(0.25f);
  EXPECT_TRUE(ownedEnded && targetedEnded);
  EXPECT_EQ(tween::Count(), 0);
}

}  // namespace
