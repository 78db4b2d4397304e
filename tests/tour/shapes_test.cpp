#include <gmock/gmock.h>

#include "driver/hit_map.h"
#include "engine/anim/skeleton_views.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/store/prefs.h"
#include "support/game_test.h"
#include "support/gate_solver.h"
#include "support/level_player.h"
#include "support/scenery_edges.h"
#include "support/shots.h"
#include "window_shape.h"

using namespace engine;

namespace {

// The components by which a child or a parent presses an object.
constexpr std::string_view kPressables[] = {"Button", "GameButton", "CategoryGameButton", "ButtonController"};
// What a child's finger surely hits, in units of the 4:3 view that the child's screens are drawn for. That view fills
// the height of a landscape window and the width of an upright one.
constexpr float kFingerUnits = 120;
constexpr Vec2 kLandscapeView{1440, 1080};
// Presses that only a parent makes, who may aim finer.
constexpr std::string_view kParentsOnly[] = {"Parental Gate", "parents-button"};
constexpr float kRounding = 0.5f;
// The crest of the hill that the mascot lands on: 196 of the meadow drawing's 620 pixels below its top.
constexpr float kHillTop = 196.f / 620;
// What stands on that hill: the mascot's feet and shadow, and the letters of its name.
constexpr std::string_view kOnTheHill[] = {"shadow",   "foot-left", "foot-right", "letter-v",     "letter-a",
                                           "letter-n", "letter-t",  "letter-o",   "letter-last-o"};

std::string Described(const Object& object) { return Scenes::ActiveName() + ": " + object.Path(); }

// In the world, where each slot of the skeleton now hangs from its bone.
std::map<std::string, Vec2> SlotPositions(const SkeletonAnimation& skeleton) {
  std::map<std::string, Vec2> positions;
  const std::vector<Skeleton::SlotPose> pose = skeleton.skeleton.Pose();
  const Affine toWorld = skeleton.GetObject().LocalToWorld();
  for (size_t slot = 0; slot < pose.size(); ++slot) {
    positions[skeleton.skeleton.Data()->slots[slot].name] =
        toWorld.Point(pose[slot].placement.origin / skeleton.pixelsPerUnit);
  }
  return positions;
}

// Between the hill's top and the meadow's lower edge, whatever the window's shape.
void ExpectOnTheHill(const std::map<std::string, Vec2>& positions, const Rect& meadow) {
  const float hillTop = meadow.max.y - kHillTop * meadow.Height();
  for (const std::string_view name : kOnTheHill) {
    const auto found = positions.find(std::string(name));
    ASSERT_NE(found, positions.end()) << name;
    EXPECT_TRUE(found->second.y >= meadow.min.y && found->second.y <= hillTop)
        << "the intro's " << name << " stands at " << found->second.y << ", off the hill from " << meadow.min.y
        << " to " << hillTop;
  }
}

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

class Shapes : public GameTest, public testing::WithParamInterface<WindowShape> {
 protected:
  Shapes() {
    settings.width = GetParam().width;
    settings.height = GetParam().height;
  }

  // Every object that a press can reach lies whole in the window and is large enough for a finger, and no two buttons
  // overlap; those named can be reached.
  void ExpectWholeAndReachable(std::initializer_list<std::string_view> expected) {
    HitMap hits;
    std::vector<std::string> reached;
    std::vector<const Object*> buttons;
    Scenes::Top().Visit(false, [&](Object& object) {
      if (!IsPressable(object) && !object.Find<Collider>()) return;
      if (!hits.Nearest(object, Camera::Main().WorldToScreen(object.Position()))) return;
      reached.push_back(object.name);
      ExpectWhole(object);
      // Slots take what is dropped on them, and overlap by design; a layer over the whole window closes what lies on
      // it.
      if (IsPressable(object) && !SpansTheWindow(object)) buttons.push_back(&object);
    });
    ExpectApart(buttons);
    for (const std::string_view name : expected) EXPECT_THAT(reached, testing::Contains(name)) << Scenes::ActiveName();
  }

  static void ExpectWhole(const Object& object) {
    const Rect rect = ScreenRect(object);
    const Rect window = Rect{{}, Screen::Size()}.Grown(kRounding);
    EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.max)) << Described(object) << " is cut by the window";
    const float pixelsPerUnit = std::min(Screen::Width() / kLandscapeView.x, Screen::Height() / kLandscapeView.y);
    const float units = std::min(rect.Width(), rect.Height()) / pixelsPerUnit;
    if (!IsParentsOnly(object)) EXPECT_GE(units + kRounding, kFingerUnits) << Described(object) << " is too small";
  }

  static bool SpansTheWindow(const Object& object) {
    const Rect rect = ScreenRect(object).Grown(kRounding);
    return rect.Contains({}) && rect.Contains(Screen::Size());
  }

  static void ExpectApart(const std::vector<const Object*>& buttons) {
    for (auto one = buttons.begin(); one != buttons.end(); ++one) {
      for (const Object* other : std::ranges::subrange(std::next(one), buttons.end())) {
        if ((*one)->IsUnder(*other) || other->IsUnder(**one)) continue;
        EXPECT_FALSE(ScreenRect(**one).Grown(-kRounding).Overlaps(ScreenRect(*other)))
            << Described(**one) << " overlaps " << other->Path();
      }
    }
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

  // The screen is kept, and its ground reaches both edges of the window.
  void LookAt(const std::string& screen) {
    KeepShapeShot(screen);
    EXPECT_THAT(SkyAtTheEdges(), testing::IsEmpty()) << screen;
  }

  // The mascot and the name that it brings, as they stand when the intro ends, lie whole in the window and stand on
  // the meadow.
  void VisitIntro() {
    Restart();
    LaunchGame();
    std::optional<Rect> drawn;
    std::map<std::string, Vec2> standing;
    Rect meadow;
    ASSERT_TRUE(StepUntil([&] { return Scenes::FindObject("intro") != nullptr; }));
    LookAt("intro");
    ASSERT_TRUE(StepUntil([&] {
      if (const Object* intro = Scenes::FindObject("intro")) {
        drawn = Camera::Main().WorldToScreenMatrix().Bounds(intro->Get<Renderer>().Bounds());
        standing = SlotPositions(intro->Get<SkeletonAnimation>());
        meadow = Named("meadow").FindRect()->WorldRect();
      }
      return Scenes::ActiveName() == "MainMenu_Remaster";
    }));
    ASSERT_TRUE(drawn);
    ExpectOnTheHill(standing, meadow);
    const Rect window = Rect{{}, Screen::Size()}.Grown(kRounding);
    EXPECT_TRUE(window.Contains(drawn->min) && window.Contains(drawn->max)) << "the intro is cut by the window";
    ASSERT_TRUE(Reach("MainMenu_Remaster"));
  }

  void VisitMenu() {
    StepSeconds(1);
    LookAt("menu");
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
    LookAt("gallery");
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
    LookAt("puzzle");
    ExpectWholeAndReachable({"back", "piece-1", "piece-2", "piece-3"});
    child.SolvePuzzle();
    child.AwaitPopup();
    LookAt("ending");
    ExpectWholeAndReachable({"back", "replay", "next"});
    // Back is the smaller, as in every landscape window, and does not tower over the two that the popup offers.
    EXPECT_LT(ScreenRect(Named("back")).Width(), ScreenRect(Named("replay")).Width());
    PressAtHit(Named("next"));
    ASSERT_TRUE(Reach("animals-level-3"));
    StepSeconds(1);
    for (const char* scene : {"Gallery", "MainMenu_Remaster"}) {
      PressAtHit(Named("back"));
      ASSERT_TRUE(Reach(scene));
      StepSeconds(1.5f);
    }
  }
};

TEST_P(Shapes, EveryScreenShowsItsPressablesWholeAndAPressAtTheirReportedPointReachesThem) {
  VisitIntro();
  VisitMenu();
  VisitGallery();
  VisitLevel();
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Upright phones, a tablet, the usual monitor, a long phone, and wide monitors at 21:9 and 32:9.
INSTANTIATE_TEST_SUITE_P(Windows, Shapes,
                         testing::Values(WindowShape{1080, 2400}, WindowShape{1080, 1920}, WindowShape{1024, 768},
                                         WindowShape{1920, 1080}, WindowShape{2400, 1080}, WindowShape{2560, 1080},
                                         WindowShape{5120, 1440}),
                         ShapeName);

}  // namespace
