/*
 * Drives the gallery with taps, drags and flings and checks which page is centred, which scenery
 * is on screen and which pictures are loaded. The helpers at the top read this from the scene's
 * live objects, so a test can look at any frame, even while a finger is still down. Open waits
 * until everything has moved in; tests about movement step shorter spans themselves. The pack to
 * open travels through the stored key packToLoad and the packs on the device through settings,
 * both set before the start.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/pack.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "gallery_fixture.h"
#include "menu/gallery/gallery_sky.h"
#include "support/shots.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The packs of which any piece of scenery is on screen.
std::vector<std::string> SceneryInView() {
  std::vector<std::string> packs;
  for (const auto* unit : Scenes::FindAll<GalleryBackgrounAnimationUnit>()) {
    const auto inView = [](const Image* piece) {
      // The bounds shrink by 0.01 so that a piece which merely touches the edge of the view does
      // not count as seen.
      return piece->Bounds().Grown(-0.01f).Overlaps(Camera::Main().View());
    };
    const Object& scenery = unit->GetObject();
    if (std::ranges::any_of(scenery.FindAllInChildren<Image>(), inView)) packs.push_back(scenery.name);
  }
  return packs;
}

// A page's own pictures: its icons and its scenery.
std::vector<const Image*> PicturesOf(const Object& page) {
  std::vector<const Image*> pictures;
  for (const Object* button : page.Child(0).Children()) pictures.push_back(&button->Child(0).Get<Image>());
  for (const Image* piece : BackgroundOfPage(page).GetObject().FindAllInChildren<Image>()) pictures.push_back(piece);
  return pictures;
}

// The packs of the pages that the carousel draws although some picture of theirs is missing.
std::vector<std::string> DrawnWithoutPictures() {
  std::vector<std::string> packs;
  for (const auto* page : Scenes::FindAll<PackStatusChecker>()) {
    // A page with alpha 0 may lack its pictures; that is how far pages can let them go.
    const bool isDrawn = page->GetObject().Get<CanvasGroup>().alpha > 0;
    const auto isThere = [](const Image* picture) { return picture->enabled && picture->sprite; };
    if (isDrawn && !std::ranges::all_of(PicturesOf(page->GetObject()), isThere)) {
      packs.push_back(page->PackNameToCheckStatus());
    }
  }
  return packs;
}

TEST_F(GalleryTest, OpensOnTheStoredPackAndTakesNoInputUntilItsButtonsAreIn) {
  Prefs::SetString("packToLoad", "fairytales");
  Start("Gallery");
  EXPECT_EQ(CentredPack(), "fairytales");
  // The buttons grow in one after another, so the first is already larger than the last. This
  // proves that the taps below fall into the entrance.
  EXPECT_GT(Level(1).localScale.x, Level(12).localScale.x);
  Tap(Level(1));
  PressBack();
  StepSeconds(4);
  ASSERT_EQ(Scenes::ActiveName(), "Gallery");
  EXPECT_THAT(SceneryInView(), ElementsAre("background-fairytales"));

  // On the rim of the tile, beside the icon.
  Tap(Spot(Level(7)).point + Vec2(118, 0));
  Tap(Level(8));
  // The tap on level 8 comes second and must change nothing. The scene's name has an underscore
  // that the pack's name lacks.
  EXPECT_TRUE(Reach("fairy_tales-level-7", 2));
}

// The turn of each corner piece, and the height of the ground.
struct Pose {
  std::array<float, 4> corners;
  float ground;
};

Pose PoseOf(const GalleryBackgrounAnimationUnit& unit) {
  return {{unit.downLeft->localRotation, unit.downRight->localRotation, unit.leftUp->localRotation,
           unit.rightUp->localRotation},
          unit.down->Rect().anchoredPosition.y};
}

void ExpectPose(const Pose& pose, const Pose& expected, float tolerance) {
  for (size_t corner = 0; corner < pose.corners.size(); ++corner) {
    EXPECT_NEAR(pose.corners[corner], expected.corners[corner], tolerance) << "corner " << corner;
  }
  EXPECT_NEAR(pose.ground, expected.ground, tolerance);
}

constexpr int kFramesASecond = 60;

// The scenery waits for the curtain: unseen for a second after the gallery is built, then the four corners swing in
// one after another and the ground rises, and all rest in place from 1.65 s on.
TEST_F(GalleryTest, TheSceneryEntersASecondAfterTheGalleryIsBuilt) {
  Start();
  StepSeconds(1);
  Tap(Named("card-animals"));
  ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Gallery"; }, 3));
  const auto units = Scenes::FindAll<GalleryBackgrounAnimationUnit>();
  const auto isSeen = [&] {
    return std::ranges::any_of(units, [](const GalleryBackgrounAnimationUnit* unit) {
      return unit->GetObject().Get<CanvasGroup>().alpha > 0;
    });
  };
  int frame = 0;
  // Counts the steps until something is drawn. If nothing ever is, the loop ends with frame at 62,
  // which is outside the 60 ± 1 allowed below, so the test fails instead of running on.
  for (; !isSeen() && frame <= kFramesASecond + 1; ++frame) Step();
  EXPECT_NEAR(frame, kFramesASecond, 1) << "frames before any scenery is drawn";

  const GalleryBackgrounAnimationUnit& shown = BackgroundOfPage(Page());
  EXPECT_EQ(shown.GetObject().name, "background-animals");
  for (const auto* unit : units) EXPECT_NEAR(glm::length(unit->GetObject().Position()), 0, 0.01f);
  // The scenery may already have moved for a frame when it is first seen, hence the tolerance of
  // 1.
  ExpectPose(PoseOf(shown), {{-90, 90, 90, 90}, -150}, 1);

  StepSeconds(0.2f);
  const Pose swinging = PoseOf(shown);
  // The first corner starts at -90 and the second at 90, so only their absolute values can be
  // compared.
  EXPECT_LT(std::abs(swinging.corners[0]), std::abs(swinging.corners[1])) << "the first corner leads the second";
  EXPECT_NEAR(swinging.corners[3], 90, 0.01f) << "the last corner has not begun";

  // With the 0.2 s above this makes 0.65 s since the scenery appeared, or about 1.65 s since the
  // gallery was built.
  StepSeconds(0.45f);
  const Pose settled = PoseOf(shown);
  // The ground is compared with itself here, so this line tests the corners alone; the next one
  // tests the height.
  ExpectPose(settled, {{0, 0, 0, 0}, settled.ground}, 0.01f);
  EXPECT_GT(settled.ground, -150 + 1) << "the ground has risen";
  StepSeconds(2);
  ExpectPose(PoseOf(shown), settled, 0.01f);
}

TEST_F(GalleryTest, ArrowsTurnOnePageAtATimeAndWrapAround) {
  Open("animals");
  Tap(Arrow("left"));
  StepSeconds(0.3f);
  // This tap and the one on the level come in mid-move and must be ignored. One turn to the left
  // from animals wraps to space; a second would go past it.
  Tap(Arrow("left"));
  Tap(Level(1));
  Settle();
  EXPECT_EQ(CentredPack(), "space");
  EXPECT_THAT(SceneryInView(), ElementsAre("background-space"));

  for (const char* pack : {"animals", "sweets"}) {
    Tap(Arrow("right"));
    Settle();
    EXPECT_EQ(CentredPack(), pack);
    EXPECT_NEAR(Page().Position().x, 0, 0.01f);
  }
}

TEST_F(GalleryTest, TheBackgroundIsHandedOverAsTheChildDrags) {
  Open("animals");
  const GallerySky& sky = *Scenes::Find<GallerySky>();
  const Sprite animalsSky = sky.back->sprite;
  FingerDown(Across(0.95f));
  // From 0.95 to 0.7 the finger crosses a quarter of the screen, and the front sky has an opacity
  // of 0.25 to match.
  FingerMove(Across(0.7f), 0, 30);
  EXPECT_THAT(SceneryInView(), ElementsAre("background-animals"));
  EXPECT_NEAR(sky.front->color.a, 0.25f, 0.02f);
  EXPECT_NEAR(Page().localScale.x, 0.85f, 0.01f);
  KeepShot("gallery-drag-1");
  FingerMove(Across(0.05f), 0, 60);
  // After 0.9 of the width the scenery has changed hands although the finger is still down.
  EXPECT_THAT(SceneryInView(), ElementsAre("background-sweets"));
  KeepShot("gallery-drag-2");

  // The finger rests before it lifts, so that the release is no fling and the page under it stays.
  StepSeconds(0.6f);
  FingerUp();
  Settle();
  EXPECT_EQ(CentredPack(), "sweets");
  EXPECT_THAT(SceneryInView(), ElementsAre("background-sweets"));
  // The new sky has moved to the back and the front is clear again, ready for the next drag.
  EXPECT_NE(sky.back->sprite, animalsSky);
  EXPECT_NEAR(sky.front->color.a, 0, 0.001f);
}

TEST_F(GalleryTest, PagesKeepTheirPicturesHoweverFarTheChildSwipesAndFarOnesLetThemGo) {
  Open("animals");
  // Weak pointers watch the textures without keeping them alive. Ordering by owner still works
  // after a texture has gone, so the set stays valid and pictures that share a texture count once.
  std::set<std::weak_ptr<Texture>, std::owner_less<>> seen;
  const auto alive = [&] { return std::ranges::count_if(seen, [](const auto& each) { return !each.expired(); }); };
  const auto swipe = [&](float from, float to, int frames = 12) {
    FingerDown(Across(from));
    FingerMove(Across(to), 0, frames);
    EXPECT_THAT(DrawnWithoutPictures(), IsEmpty());
    FingerUp();
    // A fling carries pages past on its way, and each must be drawn whole.
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      ASSERT_THAT(DrawnWithoutPictures(), IsEmpty()) << frame;
    }
    // Only the centred page's textures are added, so the set grows as new pages reach the centre.
    for (const Image* picture : PicturesOf(Page())) seen.insert(picture->sprite.texture);
  };
  swipe(0.8f, 0.3f);
  // The centred page and the two beside it.
  const long mostAlive = 3 * alive();

  std::set<std::string> packs;
  for (int turn = 0; turn < 2 * int(Pack::None); ++turn) {
    swipe(0.8f, 0.3f);
    packs.insert(CentredPack());
    EXPECT_LE(alive(), mostAlive) << CentredPack();
  }
  // A fling can pass over a pack, so the test does not ask for all of them to have been centred.
  EXPECT_GE(packs.size(), 6u);
  // Far enough to pass more than one page on the way.
  swipe(0.95f, 0.05f, 6);
  EXPECT_LE(alive(), mostAlive);
  // Swipes the other way until animals is back; the bound of three rounds ends the loop if it
  // never comes.
  for (int turn = 0; turn < 3 * int(Pack::None) && CentredPack() != "animals"; ++turn) swipe(0.2f, 0.7f);
  ASSERT_EQ(CentredPack(), "animals");
  EXPECT_LE(alive(), mostAlive);
  EXPECT_EQ(IconOf(3), "animals-level-3-line");
  KeepShot("gallery-back-after-swiping");
  Tap(Level(3));
  EXPECT_TRUE(Reach("animals-level-3"));
}

TEST_F(GalleryTest, AFlingDuringAnArrowMoveLeavesOneBackground) {
  Open("animals");
  Tap(Arrow("right"));
  StepSeconds(1);
  Drag(Across(0.8f), Across(0.3f));
  StepSeconds(3);
  // The fling has to carry on beyond the arrow's target. Where it ends is left open, so the
  // expected scenery is derived from the page that is centred.
  EXPECT_NE(CentredPack(), "sweets");
  EXPECT_NEAR(Page().Position().x, 0, 0.01f);
  EXPECT_THAT(SceneryInView(), ElementsAre(BackgroundOfPage(Page()).GetObject().name));
}

TEST_F(GalleryTest, ShowsOnlyThePacksOnTheDeviceAndDoublesTwoOrThree) {
  // Two packs give 4 pages and three give 6, while one and four packs keep their number. With a
  // single pack the right arrow leads back to the same one.
  const struct {
    std::vector<std::string> builtIn;
    size_t pages;
    const char* next;
  } cases[] = {
      {{"sweets"}, 1, "sweets"},
      {{"sweets", "space"}, 4, "space"},
      {{"animals", "sweets", "space"}, 6, "space"},
      {{"animals", "sweets", "halloween", "space"}, 4, "halloween"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.builtIn.size());
    settings.builtIn = each.builtIn;
    Open("sweets");
    EXPECT_EQ(Scenes::FindAll<PackStatusChecker>().size(), each.pages);
    Tap(Arrow("right"));
    Settle();
    EXPECT_EQ(CentredPack(), each.next);
    // The list has one entry for each unit in view, so two with the same name would still be
    // noticed.
    EXPECT_EQ(SceneryInView().size(), 1u);
    Tap(Level(2));
    EXPECT_TRUE(Reach(std::string(each.next) + "-level-2"));
  }
}

TEST_F(GalleryTest, AnUnknownPackOpensTheFirstPage) {
  Open("no such pack");
  Tap(Level(1));
  EXPECT_TRUE(Reach("animals-level-1"));
  // The unknown name does not stay in storage: the key now holds the pack that was really opened.
  EXPECT_EQ(Prefs::GetString("packToLoad"), "animals");
}

TEST_F(GalleryTest, NothingOverlapsOnAnyScreen) {
  for (int level = 1; level <= 5; ++level) {
    for (const std::string& pack : settings.builtIn) Prefs::SetInt(pack + "-level-" + std::to_string(level), 1);
  }
  settings.height = 1080;
  for (const int width : {1440, 1920, 2400}) {
    settings.width = width;
    Open("animals");
    // The first and the last button stand at opposite corners, so their union covers the whole
    // grid.
    const Rect grid = Level(1).Rect().WorldRect().Union(Level(12).Rect().WorldRect());
    for (Object* control : {&Named("back"), &Arrow("left"), &Arrow("right")}) {
      const Rect bounds = control->Rect().WorldRect();
      // The intersection equals the bounds only if the control lies wholly inside the view.
      EXPECT_EQ(bounds.Intersection(Camera::Main().View()), bounds) << control->Path() << width;
      EXPECT_FALSE(bounds.Overlaps(grid)) << control->Path() << width;
    }
    // Pack::None serves as the number of packs, so the right arrow makes one full round and ends
    // on animals again.
    for (int page = 0; page < int(Pack::None); ++page) {
      KeepShot("gallery-" + std::to_string(width) + "-" + CentredPack());
      Tap(Arrow("right"));
      Settle();
    }
    EXPECT_EQ(CentredPack(), "animals");
  }
}

}  // namespace
