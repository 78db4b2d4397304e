#include <gmock/gmock.h>

#include "driver/hit_map.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "support/game_test.h"
#include "support/gate_solver.h"
#include "support/level_player.h"
#include "support/shots.h"

using namespace engine;

namespace {

// The components by which a child or a parent presses an object.
constexpr std::string_view kPressables[] = {"Button", "GameButton", "CategoryGameButton", "ButtonController"};
// What a child's finger surely hits, in units of a canvas whose short side is 1080 units.
constexpr float kFingerUnits = 120;
// Presses that only a parent makes, who may aim finer.
constexpr std::string_view kParentsOnly[] = {"Parental Gate", "parents-button"};
constexpr float kRounding = 0.5f;

struct Shape {
  int width;
  int height;
};

std::string Described(const Object& object) { return Scenes::ActiveName() + ": " + object.Path(); }

bool IsPressable(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return std::ranges::count(kPressables, component->TypeName()) > 0;
  });
}

bool IsParentsOnly(const Object& object) {
  return std::ranges::any_of(kParentsOnly,
                             [&](std::string_view name) { return object.Path().find(name) != std::string::npos; });
}

// On the screen, what the object draws or takes presses on.
Rect ScreenRect(const Object& object) {
  const Affine toScreen = Camera::Main().WorldToScreenMatrix();
  if (const auto* collider = object.Find<Collider>()) return toScreen.Bounds(collider->Bounds());
  return toScreen.Bounds(object.FindRect()->WorldRect());
}

class Shapes : public GameTest, public testing::WithParamInterface<Shape> {
 protected:
  Shapes() {
    settings.width = GetParam().width;
    settings.height = GetParam().height;
  }

  // Every pressable object that a press can reach lies whole in the window, is not covered in its middle and is large
  // enough for a finger; those named can be reached.
  void ExpectWholeAndReachable(std::initializer_list<std::string_view> expected) {
    HitMap hits;
    std::vector<std::string> reached;
    Scenes::Top().Visit(false, [&](Object& object) {
      if (!IsPressable(object) && !object.Find<Collider>()) return;
      if (!hits.Nearest(object, Camera::Main().WorldToScreen(object.Position()))) return;
      reached.push_back(object.name);
      if (IsPressable(object)) ExpectWhole(object);
    });
    for (const std::string_view name : expected) EXPECT_THAT(reached, testing::Contains(name)) << Scenes::ActiveName();
  }

  void ExpectWhole(const Object& object) {
    const Rect rect = ScreenRect(object);
    const Rect window{{}, Screen::Size()};
    const Rect roomy = window.Grown(kRounding);
    EXPECT_TRUE(roomy.Contains(rect.min) && roomy.Contains(rect.max)) << Described(object) << " is cut by the window";
    // A layer over the whole window closes what lies on it.
    if (rect.Grown(kRounding).Contains(window.min) && rect.Grown(kRounding).Contains(window.max)) return;
    const Object* middle = PressMap().At(rect.Center());
    EXPECT_TRUE(middle && middle->IsUnder(object)) << Described(object) << " is covered in its middle";
    const float shortSide = std::min(Screen::Width(), Screen::Height());
    const float units = std::min(rect.Width(), rect.Height()) * 1080 / shortSide;
    if (!IsParentsOnly(object)) EXPECT_GE(units + kRounding, kFingerUnits) << Described(object) << " is too small";
  }

  // Presses the object at the point that the driver reports for it.
  void PressAtHit(const Object& object) {
    const std::optional<Vec2> hit = HitMap().Nearest(object, Camera::Main().WorldToScreen(object.Position()));
    ASSERT_TRUE(hit) << Described(object) << " cannot be pressed";
    Tap(*hit);
  }

  void KeepShapeShot(const std::string& screen) {
    KeepShot(fmt::format("{}x{}-{}", GetParam().width, GetParam().height, screen));
  }

  void VisitMenu() {
    StepSeconds(1);
    KeepShapeShot("menu");
    ExpectWholeAndReachable({"card-animals", "parents-button"});
    PressBack();
    StepSeconds(1);
    ExpectWholeAndReachable({"quit-accept", "quit-decline"});
    PressAtHit(Named("quit-decline"));
    StepSeconds(1);
    PressAtHit(Named("parents-button"));
    GateSolver(*app).AwaitKeys();
    ExpectWholeAndReachable({"0", "9", "gate-close"});
    PressAtHit(*Scenes::FindObject("gate-close"));
    StepSeconds(1.5f);
  }

  void VisitGallery() {
    PressAtHit(Named("card-animals"));
    ASSERT_TRUE(Reach("Gallery"));
    StepSeconds(2);
    KeepShapeShot("gallery");
    ExpectWholeAndReachable({"level-1", "level-4", "level-9", "level-12", "graphic", "back"});
  }

  void VisitLevel() {
    PressAtHit(*Named("_animals").FindChild("level-2"));
    ASSERT_TRUE(Reach("animals-level-2"));
    LevelPlayer child(*app);
    child.TapDot();
    ExpectWholeAndReachable({"back"});
    child.JoinDots();
    ExpectWholeAndReachable({"back", "scratch-card"});
    child.Scratch();
    StepSeconds(0.5f);
    KeepShapeShot("puzzle");
    ExpectWholeAndReachable({"back", "piece-1", "piece-2", "piece-3"});
    child.SolvePuzzle();
    child.AwaitPopup();
    KeepShapeShot("ending");
    ExpectWholeAndReachable({"back", "replay", "next"});
    PressAtHit(Named("next"));
    EXPECT_TRUE(Reach("animals-level-3"));
  }
};

TEST_P(Shapes, EveryScreenShowsItsPressablesWholeAndAPressAtTheirReportedPointReachesThem) {
  Start();
  VisitMenu();
  VisitGallery();
  VisitLevel();
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, Shapes,
                         testing::Values(Shape{1080, 2400}, Shape{1080, 1920}, Shape{1024, 768}, Shape{1920, 1080},
                                         Shape{2400, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
