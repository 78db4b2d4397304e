/*
 * Tests the overlay that covers a change of scene: when it is opaque, when it blocks touches, and
 * when the scene underneath changes. Three nearly empty scenes stand by, and a transition runs
 * either as a routine of an object in the active scene or by itself. Since that object goes away
 * with its scene, the overlay has to finish without it. Most tests end by waiting for the overlay
 * to be both transparent and open to touches.
 */
#include "shell/scene_transition.h"

#include "engine/core/resources.h"
#include "engine/input/event_system.h"
#include "scenes/shell/transition_canvas.h"
#include "support/gestures.h"

using namespace engine;
using EngineUtils::SceneTransition;

namespace {

class SceneTransitionTest : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    Resources::RegisterTemplate(SceneTransition::kResource, BuildSceneTransitionCanvas);
    for (const char* name : {"A", "B", "C"}) {
      // The object bears the scene's name because Caller looks it up by the active scene. Its
      // plain Component is there to run routines, and the event system lets ObjectAt find what
      // blocks a touch.
      Scenes::Register(name, [name] { Object::Create(name).Add<Component>().GetObject().Add<EventSystem>(); });
    }
    Scenes::Load("A");
    Step();
  }

  static SceneTransition& Transition() { return *SceneTransition::_instance(); }
  static Component& Caller() { return Scenes::FindObject(Scenes::ActiveName())->Get<Component>(); }
  static void GoTo(const char* scene) { Caller().StartRoutine(Transition().LoadSceneAsyncWithTransition(scene)); }
  static Color Overlay() { return Transition().imageForTransition().color; }
  // The scenes have nothing to touch at this point, so any hit comes from the overlay.
  static bool IsBlocked() { return ObjectAt({100, 100}) != nullptr; }
  static bool IsClear() { return Overlay().a == 0 && !IsBlocked(); }
};

TEST_F(SceneTransitionTest, TheSceneChangesUnderAnOpaqueOverlayThatOutlivesItsCaller) {
  GoTo("B");
  Step();
  EXPECT_TRUE(IsBlocked());
  ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "B"; }, 0.35f));
  EXPECT_GT(Overlay().a, 0.85f) << "one frame into the fade-out";
  EXPECT_EQ(Overlay().WithAlpha(1), kWhite);
  EXPECT_EQ(Transition().previouSceneName, "A");
  // Together with the next wait this brackets the fade-out: still blocking 0.2 seconds after the
  // change, and clear by 0.35.
  StepSeconds(0.2f);
  EXPECT_TRUE(IsBlocked());
  EXPECT_TRUE(StepUntil(IsClear, 0.15f));
}

TEST_F(SceneTransitionTest, ATransparentTransitionLoadsHalfwayAndBlocksThroughout) {
  Transition().LoadSceneWithTransition("B", true);
  StepSeconds(0.45f);
  EXPECT_EQ(Scenes::ActiveName(), "A");
  EXPECT_EQ(Overlay().a, 0);
  // By now 0.95 seconds have passed. The scene changed somewhere after 0.45, and the overlay
  // blocks touches though it was never visible.
  StepSeconds(0.5f);
  EXPECT_EQ(Scenes::ActiveName(), "B");
  EXPECT_TRUE(IsBlocked());
  EXPECT_TRUE(StepUntil(IsClear, 0.15f));
}

TEST_F(SceneTransitionTest, AFlashBlocksForASecondAndLoadsNothing) {
  Caller().StartRoutine(Transition().TransitionFadeInOut());
  StepSeconds(0.5f);
  EXPECT_GT(Overlay().a, 0.9f);
  StepSeconds(0.4f);
  EXPECT_TRUE(IsBlocked());
  EXPECT_TRUE(StepUntil(IsClear, 0.2f));
  EXPECT_EQ(Scenes::ActiveName(), "A");
}

TEST_F(SceneTransitionTest, NoInterruptionLeavesTheOverlayStuck) {
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"a second routine", [] { GoTo("C"); }},
      {"a self-running one", [] { Transition().LoadSceneWithTransition("C", false, 1, kBlack); }},
      {"a plain load", [] { Scenes::Load("C"); }},
      {"a stopped caller", [] { Caller().StopAllRoutines(); }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    // Interrupts after 0 to 39 frames, to hit the fade-in, the load and the fade-out in turn.
    // Nothing is reset between rounds, so each starts in the scene where the last one ended, and a
    // stuck overlay would show at once.
    for (int frames = 0; frames < 40; ++frames) {
      GoTo("B");
      Step(frames);
      interrupt();
      StepSeconds(1.5f);
      ASSERT_TRUE(IsClear()) << what << " after " << frames << " frames";
    }
  }
}

TEST_F(SceneTransitionTest, AMoveUnderWayRefusesOthersUntilItsSceneHasOpened) {
  for (const bool async : {true, false}) {
    SCOPED_TRACE(async);
    const auto move = [&](const char* scene) { async ? GoTo(scene) : Transition().LoadSceneWithTransition(scene); };
    move("B");
    Step();
    move("C");
    // Both requests for C have to be dropped, not queued; the last checks of the round would
    // otherwise find C.
    Transition().LoadSceneWithTransition("C", true);
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "B"; }, 0.6f));
    // The move counts as over once its scene has opened, even though the overlay is still fading,
    // so the move to A is accepted straight away.
    EXPECT_FALSE(Transition().IsMoving());
    move("A");
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "A"; }, 0.6f));
    StepSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "A");
    EXPECT_TRUE(IsClear());
  }
}

TEST_F(SceneTransitionTest, AnUnknownSceneIsLoggedAndTheOverlayClears) {
  GoTo("nowhere");
  StepSeconds(0.7f);
  EXPECT_EQ(Scenes::ActiveName(), "A");
  // One log entry, and the overlay still has to clear, as a failed load would otherwise leave the
  // player locked out.
  EXPECT_EQ(Logged("nowhere"), 1);
  EXPECT_TRUE(IsClear());
}

TEST_F(SceneTransitionTest, AnAdditiveSceneComesAndGoesBesideTheActiveOne) {
  int completions = 0;
  const Callback<> count(Caller(), [&] { ++completions; });
  Caller().StartRoutine(Transition().LoadAdditiveSceneAsyncWithTransition("B", 1, {}, count));
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }, 1));
  // Loading beside the active scene must not replace it, so both objects are found; after the
  // unload only A's is left.
  EXPECT_TRUE(Scenes::FindObject("A") && Scenes::FindObject("B"));

  Caller().StartRoutine(Transition().UnloadAdditiveSceneAsyncWithTransition("B", 1, {}, count));
  ASSERT_TRUE(StepUntil([&] { return completions == 2; }, 1));
  EXPECT_TRUE(Scenes::FindObject("A") && !Scenes::FindObject("B"));
}

}  // namespace
