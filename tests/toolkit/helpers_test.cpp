/*
 * Tests the toolkit's small helpers: timed routines, colour and size shortcuts, shuffling, events,
 * variables and resource loaders. Routines need a component to run on, so those tests create a
 * runner, start several routines and compare values halfway and after the end. Halfway values get
 * a tolerance because they depend on where the frames fall; end values are mostly compared
 * exactly, since a routine must land on its goal and not merely near it.
 */
#include <set>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_views.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "toolkit/actions_utils.h"
#include "toolkit/audio_clip_extension.h"
#include "toolkit/game_event.h"
#include "toolkit/list_extension.h"
#include "toolkit/motion_extension.h"
#include "toolkit/scene_object_extension.h"
#include "toolkit/sprite_renderer_extension.h"
#include "toolkit/variables.h"

using namespace engine;
using namespace EngineUtils;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils;
using CustomSceneObjectExtension::SceneObjectExtension;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, RoutinesLandExactlyAndEndWithTheirObject) {
  auto& runner = Object::Create("runner").Add<Component>();
  Object& mover = Object::Create("mover");
  auto& picture = mover.Add<SpriteRenderer>();
  picture.color = {1, 0.5f, 0, 1};
  // From 350 to 10 the short way is 20 degrees through 0, so halfway the angle is near 0. The long
  // way round would pass 180.
  mover.localRotation = 350;
  Object& doomed = Object::Create("doomed");
  // The goal is 5 units away, so at speed 5 the move takes one second, and y is about 2 after half
  // of it.
  runner.StartRoutine(ActionsUtils::MoveOverSpeed(mover, {3, 4}, 5));
  runner.StartRoutine(ActionsUtils::FadeOverTime(mover, 0, 1));
  runner.StartRoutine(ActionsUtils::RotateOverSeconds(mover, 10, 1));
  // Would run for ten seconds, so only the destruction of its object can have ended it by the time
  // of the last check.
  const Routine cutShort = runner.StartRoutine(ActionsUtils::MoveOverSeconds(doomed, {9, 9}, 10));
  StepSeconds(0.5f);
  EXPECT_NEAR(mover.Position().y, 2, 0.15);
  EXPECT_NEAR(ShortestTurn(0, mover.localRotation), 0, 1);
  doomed.Destroy();
  // Makes 1.1 seconds in all, just past the end of the one-second routines.
  StepSeconds(0.6f);
  EXPECT_EQ(mover.Position(), Vec2(3, 4));
  EXPECT_EQ(mover.localRotation, 10);
  // Only the alpha has faded; red, green and blue are as they were set.
  EXPECT_EQ(picture.color, (Color{1, 0.5f, 0, 0}));
  EXPECT_FALSE(cutShort.IsRunning());
}

TEST_F(HelpersTest, TheWobbleSwingsBothWaysAndComesToRest) {
  auto& runner = Object::Create("wrong").Add<Component>();
  Step();
  runner.StartRoutine(ActionsUtils::ActionWrong(runner, runner.GetObject()));
  // A reference, so that the condition below reads the current angle at each step.
  const float& angle = runner.GetObject().localRotation;
  // Multiplying by the side lets one condition serve both directions: on the second swing an angle
  // of -13 becomes 13 and passes. Each swing has 0.3 seconds to get beyond 12 degrees.
  for (const float side : {1.f, -1.f, 1.f}) EXPECT_TRUE(StepUntil([&] { return angle * side > 12; }, 0.3f));
  StepSeconds(0.3f);
  EXPECT_EQ(angle, 0);
}

TEST_F(HelpersTest, NothingIsInsideAnObjectWithoutACollider) {
  Object& point = Object::Create("point");
  Object& area = Object::Create("area");
  EXPECT_FALSE(ActionsUtils::IsObjectInCollider(point, area));
  // Both objects lie at the origin, so the point is inside the radius of 1, and outside it once
  // moved to x = 2.
  area.Add<CircleCollider>(1.f);
  EXPECT_TRUE(ActionsUtils::IsObjectInCollider(point, area));
  EXPECT_FALSE(ActionsUtils::IsObjectInCollider(point.At({2, 0}), area));
}

TEST_F(HelpersTest, ColourAndOpacityReachOnlyWhatTheyShould) {
  Object& root = Object::Create("root");
  const auto& child = root.AddChild("child").Add<SpriteRenderer>();
  const auto& hidden = root.AddChild("hidden").SetActive(false).Add<Image>();
  const auto& skeleton = root.Add<SkeletonAnimation>();
  // The last argument says whether children are included. The black reaches the active child but
  // neither the inactive one nor the skeleton on the root itself, which is why the skeleton is
  // expected to be white at half opacity.
  SceneObjectExtension::SetColor(root, kBlack, true);
  SceneObjectExtension::SetOpacity(root, 0.5f, false);
  EXPECT_EQ(child.color, kBlack);
  EXPECT_EQ(hidden.color, kWhite);
  EXPECT_EQ(skeleton.color, kWhite.WithAlpha(0.5f));
}

TEST_F(HelpersTest, AnObjectTakesOnAnothersPlacementAfterADelay) {
  // The model's place is relative to its parent, so in the world it stands at (6, 2), and that is
  // what the object must reach.
  Object& model = Object::Create("parent").At({5, 0}).AddChild("model").At({1, 2});
  model.SetScale(2);
  model.localRotation = 40;
  Object& object = Object::Create("object");
  const float seconds = CustomMotionExtension::AnimationDuration::GetDefault(object, model);
  // The distance is the root of 6 * 6 + 2 * 2 = 40, about 6.32 units, which gives about 0.73
  // seconds.
  EXPECT_NEAR(seconds, std::sqrt(40.f) / 8.64f, 1e-3);
  // The delay of 1 second comes before the movement: nothing has moved at 0.9 seconds, and at 1.9
  // the end at about 1.73 has passed.
  CustomMotionExtension::MotionExtension::DoTransform2D(object, model, seconds, false, true, OutBack, 1);
  StepSeconds(0.9f);
  EXPECT_EQ(object.Position(), Vec2());
  StepSeconds(1);
  EXPECT_EQ(object.Position(), Vec2(6, 2));
  EXPECT_EQ(object.localScale, Vec2(2));
  EXPECT_FLOAT_EQ(object.localRotation, 40);
}

TEST_F(HelpersTest, AShuffleReachesEveryOrderAndLosesNothing) {
  std::set<std::vector<int>> orders;
  // Three numbers have six orders, and with 500 fair shuffles the chance of missing one is
  // negligible. A list that lost or doubled a number would enter the set as an additional entry
  // and break the count.
  for (int i = 0; i < 500; ++i) {
    std::vector list{1, 2, 3};
    CustomListExtension::ListExtension::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(HelpersTest, AGameEventReachesItsEnabledListenersLatestFirst) {
  const auto event = std::make_shared<Events::GameEvent>();
  std::string heard;
  for (const char name : {'A', 'B'}) {
    // Created inactive, so that the event and the response are in place before the listener
    // becomes active.
    auto& listener = Object::Create("listener").SetActive(false).Add<Events::GameEventListener>();
    listener._event = event;
    listener._response.Add(listener, [&, name] {
      heard += name;
      // B disables itself from within its own response, while the event is still being passed
      // round; A must be reached all the same. The second Invoke then finds only A, which gives
      // "BAA".
      listener.enabled = name == 'A';
    });
    listener.GetObject().SetActive(true);
    // Added by hand on top of the activation; the listener must still be heard only once for each
    // Invoke.
    event->AddListener(listener);
  }
  event->Invoke();
  event->Invoke();
  EXPECT_EQ(heard, "BAA");
}

TEST_F(HelpersTest, AVariableTellsOfEverySetUnlessItIsManual) {
  Variables::IntVariable number(3);
  int updates = 0;
  number.OnUpdate.Add(number, [&] { ++updates; });
  number.ApplyChange(2);
  // Sets the value it already has, 5, which must still count as an update.
  number.SetValue(number);
  number._manualMode = true;
  // In manual mode the change neither shows in Value, which stays 5 instead of becoming 10, nor
  // raises an update.
  number.ApplyChange(number);
  EXPECT_EQ(number.Value(), 5);
  EXPECT_EQ(updates, 2);
}

TEST_F(HelpersTest, EveryKindOfVariableTakesAnothersValue) {
  const auto check = []<class V>(V source) {
    V copy;
    // Makes sure that the copy starts out different; otherwise a SetValue that did nothing would
    // pass. The sources below must therefore not equal their type's default.
    EXPECT_FALSE(copy.Value() == source.Value());
    copy.SetValue(source);
    EXPECT_TRUE(copy.Value() == source.Value());
  };
  check(Variables::BoolVariable(true));
  check(Variables::FloatVariable(0.5f));
  check(Variables::ColorVariable(kWhite));
  check(Variables::Texture2DVariable(Texture::Create(Bitmap(1, 1))));

  Variables::PrefabVariable prefab;
  // A prefab's value is a function, which cannot be compared, so it is checked by what it makes.
  prefab.SetValue([](Object& parent) -> Object& { return parent.AddChild("made"); });
  EXPECT_EQ(Instantiate(prefab.Value()).name, "made");
}

TEST_F(HelpersTest, TheLoadersGiveTheResourceOrNothing) {
  using CustomAudioClipExtension::AudioClipExtension;
  using CustomSpriteRendererExtension::SpriteRendererExtension;
  auto& picture = Object::Create("picture").Add<SpriteRenderer>();
  // The sizes below are pixels / 100 times the scale, hence 0.02 and 0.03. The negative scale
  // mirrors the picture but must not make its height negative.
  picture.GetObject().localScale = {2, -3};
  // Despite its name, the loader must have set the sprite by the time it returns, as no step is
  // taken before the check.
  SpriteRendererExtension::LoadAsyncCatalogAssets(picture, "ui/star");
  ASSERT_TRUE(picture.sprite);
  EXPECT_FLOAT_EQ(SpriteRendererExtension::GetWidth(picture), picture.sprite.Size().x * 0.02f);
  EXPECT_FLOAT_EQ(SpriteRendererExtension::GetHeight(picture), picture.sprite.Size().y * 0.03f);
  // A missing resource must clear the sprite loaded before, not leave it showing.
  SpriteRendererExtension::LoadAsyncCatalogAssets(picture, "ui/absent");
  EXPECT_FALSE(picture.sprite);

  Ref<AudioClip> clip;
  AudioClipExtension::LoadAsyncCatalogAssets(clip, "sounds/click");
  EXPECT_TRUE(clip);
  AudioClipExtension::LoadAsyncCatalogAssets(clip, "sounds/absent");
  EXPECT_FALSE(clip);
}

TEST_F(HelpersTest, PlaceScaleAndColourRoutinesMeetTheirGoalsTogether) {
  auto& runner = Object::Create("runner").Add<Component>();
  Object& object = runner.GetObject();
  const auto& picture = object.Add<SpriteRenderer>();
  runner.StartRoutine(ActionsUtils::MoveOverSecondsByRectTransform(object, {100, 0}, 1));
  runner.StartRoutine(ActionsUtils::ScaleOverSeconds(object, {3, 3}, 0));
  runner.StartRoutine(ActionsUtils::ChangeColorOverTime(object, kBlack, 1));
  EXPECT_EQ(object.localScale, Vec2(3)) << "no time at all snaps at once";
  StepSeconds(0.5f);
  // Halfway from 0 to 100 and from white to black. The tolerances of 4 and 0.04 both allow for
  // 0.04 seconds of a one-second routine.
  EXPECT_NEAR(object.Rect().anchoredPosition.x, 50, 4);
  EXPECT_NEAR(picture.color.r, 0.5f, 0.04);
  StepSeconds(0.6f);
  EXPECT_EQ(object.Rect().anchoredPosition, Vec2(100, 0));
  EXPECT_EQ(picture.color, kBlack);
}

TEST_F(HelpersTest, ShortcutsIgnoreWhatAnObjectCannotTake) {
  Object& object = Object::Create("object");
  const auto& picture = object.AddChild("child").Add<SpriteRenderer>();
  SceneObjectExtension::SetSortingLayerAndOrderInLayer(object, "Foreground", 3, true);
  // The unknown layer is ignored, but the order given with it still applies: the layer stays
  // "Foreground" while the order goes from 3 to 7.
  SceneObjectExtension::SetSortingLayerAndOrderInLayer(object, "No such layer", 7, true);
  EXPECT_EQ(picture.sortingLayer, FindSortingLayer("Foreground"));
  EXPECT_EQ(picture.sortingOrder, 7);

  // The object has no rectangle yet, so the width has nowhere to go and the size stays zero.
  SceneObjectExtension::SetWidth2D(object, 30);
  EXPECT_EQ(SceneObjectExtension::GetSize2D(object), Vec2());
  object.Rect().sizeDelta = {1, 2};
  // Now there is a rectangle, and only its width changes: (1, 2) becomes (30, 2).
  SceneObjectExtension::SetWidth2D(object, 30);
  EXPECT_EQ(SceneObjectExtension::GetSize2D(object), Vec2(30, 2));
}

TEST_F(HelpersTest, WorldPlacesAreMeasuredFromTheScreensCorners) {
  Object& object = Object::Create("object");
  // (0, 0) means the lower left corner, which mirrors the upper right one because the view is
  // centred on the origin.
  SceneObjectExtension::SetToWorldPosition(object, 0, 0);
  const Vec2 topRight = ActionsUtils::GetScreenSizeInWorld();
  EXPECT_FLOAT_EQ(topRight.y, 5.4f);
  EXPECT_EQ(object.Position(), -topRight);
  // The two axes are measured differently: 1 stands for the full width in x, but for half the
  // height, 5.4, in y.
  EXPECT_EQ(ActionsUtils::GetScreenSizeInWorldPoint(1, 1), Vec2(2 * topRight.x, topRight.y));
}

TEST_F(HelpersTest, OfTwoClipsOfOneNameTheLaterGivesTheTime) {
  auto& animator = Object::Create("object").Add<Animator>();
  animator.clips = {{"wave", 1}, {"wave", 2}, {"nod", 3}};
  EXPECT_EQ(ActionsUtils::AnimationTime(animator, "wave"), 2);
  // A name that no clip has gives 0.
  EXPECT_EQ(ActionsUtils::AnimationTime(animator, "bow"), 0);
}
