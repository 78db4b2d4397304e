/*
 * Builds small scenes and checks when component hooks run, what survives a load, how rectangles
 * follow their parent and which resource paths are refused. A witness component writes each hook
 * it receives into a list owned by the fixture, so calls from several objects can be compared in
 * order. Loads and layout changes show their effect only after a step.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Witness : Component {
  // Keeps a reference, so all witnesses of a test write into one list.
  explicit Witness(std::vector<std::string>& calls) : calls(calls) {}
  void Note(const char* hook) { calls.push_back(label + hook); }
  void Created() override { Note("created"); }
  void Enabled() override { Note("enabled"); }
  void Start() override { Note("start"); }
  void Resized() override { Note("resized"); }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override { Note("destroyed"); }

  std::vector<std::string>& calls;
  std::string label;
};

struct SceneTree : EngineTest {
  // Hands over the calls so far and leaves the list empty for the next phase.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
};

TEST_F(SceneTree, HooksRunOnceTheSceneIsWholeAndForInactiveObjectsWhenFirstActivated) {
  Scenes::Register("A", [&] {
    Object& root = Object::Create("root");
    // The label is set only after Add returns. That it shows in "a created" proves the hook waited
    // until the scene was built.
    root.Add<Witness>(calls).label = "a ";
    Object& hidden = root.AddChild("hidden");
    hidden.Add<Witness>(calls).label = "b ";
    hidden.SetActive(false);
  });
  Scenes::Register("B", [] {});
  Scenes::Load("A");
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a created", "a enabled", "a start"));

  // The first activation brings the hidden object's held-back hooks. The load then takes the scene
  // away before it gets a start.
  Scenes::FindObject("root")->FindChild("hidden")->SetActive(true);
  Scenes::Load("B");
  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("b created", "b enabled", "a disabled", "a destroyed", "b disabled", "b destroyed"));
}

TEST_F(SceneTree, LoadsKeepPersistentObjectsAndAdditiveScenesComeAndGo) {
  Scenes::Register("A", [] { Object::Create("a"); });
  Scenes::Register("B", [] { Object::Create("b"); });
  Scenes::RegisterAlias("Old", "A");
  Object::Create("kept").KeepAcrossScenes();
  // Made before the load and not marked to be kept, so it has to disappear.
  Instantiate([](Object& parent) -> Object& { return parent.AddChild("dropped"); });

  Scenes::Load("Old");
  // The path leads to the scene registered as plain "B". An additive load leaves "A" the active
  // one, under its real name although it was loaded by an alias.
  const SceneOperation additive = Scenes::LoadAsync("bundle/B", LoadMode::Additive);
  ASSERT_TRUE(StepUntil([&] { return additive.IsDone(); }));
  EXPECT_EQ(Scenes::ActiveName(), "A");
  EXPECT_TRUE(Scenes::FindObject("kept") && Scenes::FindObject("b") && !Scenes::FindObject("dropped"));

  Scenes::UnloadAsync("B");
  Step(2);
  EXPECT_TRUE(Scenes::FindObject("a") && !Scenes::FindObject("b"));
  EXPECT_TRUE(Scenes::Load("Nowhere").Failed());
}

TEST_F(SceneTree, ARectangleFollowsItsParentAndAnnouncesEachNewSize) {
  Object& parent = Object::Create("parent").At({10, 0});
  parent.Rect().sizeDelta = {200, 100};
  parent.SetScale(2);
  Object& child = parent.AddChild("child");
  child.Rect().Pivot(kBottomLeft).Stretch({.left = 20, .top = 10});
  child.Add<Witness>(calls);
  Step(2);
  // The margins come off the parent's 200 by 100, and its scale does not count in the size.
  EXPECT_EQ(child.Rect().Size(), Vec2(180, 90));
  // At scale 2 the parent's left edge is at 10 - 200 = -190 and the margin adds 40, which gives
  // -150; the bottom edge is at -100.
  EXPECT_EQ(child.Position(), Vec2(-150, -100));

  parent.Rect().sizeDelta.x = 300;
  child.SetPosition({10, 0});
  Step(2);
  // The child now stands on the parent's center, half of 300 by 100 away from the bottom left
  // corner.
  EXPECT_EQ(child.Rect().anchoredPosition, Vec2(150, 50));
  // One call for the first size and one for the widening; the move adds none.
  EXPECT_THAT(calls, ElementsAre("created", "enabled", "start", "resized", "resized"));
}

TEST_F(SceneTree, AResourcePathCannotLeaveTheResourceFolder) {
  // Two levels deep, so on a Unix system the path going up would lead to a file that exists. The
  // empty result is then a refusal and not just a missing file.
  settings.resourceDir = "/usr/share";
  Restart();
  EXPECT_FALSE(Resources::Read("../../etc/passwd"));
  EXPECT_FALSE(Resources::Read("/etc/passwd"));
}

}  // namespace
