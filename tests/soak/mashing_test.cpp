// VANTORO_MASH_MINUTES and VANTORO_MASH_SEED turn the short form below into a long one; see scripts/soak.

#include <fmt/ranges.h>

#include <map>

#include "engine/core/screen.h"
#include "engine/device/alerts.h"
#include "engine/input/event_system.h"
#include "engine/render/visuals.h"
#include "engine/store/prefs.h"
#include "gameplay/level_packs.h"
#include "menu/gallery/game_button.h"
#include "shell/scene_transition.h"
#include "soak_fixture.h"
#include "support/level_player.h"
#include "support/shots.h"
#include "toddler.h"

using namespace engine;

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kFramesPerRound = 90 * 60;
constexpr int kMostBackPresses = 8;

class MashingTest : public SoakTest {
 protected:
  void Seed(const std::string& scene, int variant) {
    settings.seed = seed =
        unsigned(FromEnvironment("VANTORO_MASH_SEED", 1)) * 1000 + unsigned(scene.size() * 2) + unsigned(variant);
  }

  void Mash(int frames) {
    Toddler toddler(*app, server, seed * 1000 + _rounds++);
    DrawList picture;
    for (int frame = 0; frame < frames; ++frame) {
      const std::string before = Scenes::ActiveName();
      toddler.Act();
      Step();
      if (frame % 30 == 0) PaintScene(picture);
      if (Scenes::ActiveName() != before)
        ++_arrivals[LevelName::Parse(Scenes::ActiveName()) ? "levels" : Scenes::ActiveName()];
    }
    toddler.WalkAway();
  }

  // Shows that a run was worth its time.
  void PrintReach() const {
    const auto isLevel = [](const auto& entry) { return LevelName::Parse(entry.first).has_value(); };
    fmt::print("finished {} levels, asked for {} bundles, arrived in {}\n",
               std::ranges::count_if(Prefs::All(), isLevel), Downloads(".bundle"), _arrivals);
  }

  unsigned seed = 0;

 private:
  unsigned _rounds = 0;
  std::map<std::string, int> _arrivals;
};

struct Mashing : MashingTest, testing::WithParamInterface<std::tuple<std::string, bool>> {
  // The intro is mashed from the first frame of a new run; the other scenes come round again in one long run.
  void Open(const std::string& scene, int round) {
    if (scene == "Intro") {
      Restart();
      LaunchGame();
    } else if (round == 0) {
      Start(scene);
    } else {
      EngineUtils::SceneTransition::_instance()->LoadScene(scene);
    }
  }

  static bool MenuTakesInput() {
    const Object* pressed = ObjectAt(Screen::Size() / 2.f);
    return Scenes::ActiveName() == "MainMenu_Remaster" && pressed && pressed->Path().find("card-") != std::string::npos;
  }

  // As a parent would: wait a little, and dismiss what is in the way.
  bool Settle() {
    if (!AwaitNetwork([] { return EventSystem::Current() != nullptr; })) return false;
    StepSeconds(4);
    while (Alerts::Current()) CloseAlert();
    return true;
  }

  // A way back is not enough: a gallery must still open a level, and a level must still be finishable.
  void CarryOn() {
    ASSERT_TRUE(Settle() && Settle());
    if (LevelName::Parse(Scenes::ActiveName())) return LevelPlayer(*app).PlayToPopup();
    // Downloads end in real time, so the gallery may only just have opened by itself, and still be locked.
    const auto hasLeftGallery = [] { return Scenes::ActiveName() != "Gallery"; };
    ASSERT_TRUE(AwaitNetwork([&] { return hasLeftGallery() || !TappableLevels().empty(); }))
        << "no level can be tapped";
    if (hasLeftGallery()) return;
    Tap(*TappableLevels().front());
    ASSERT_TRUE(AwaitNetwork(hasLeftGallery)) << "no level opens";
  }

  void FindWayToMenu() {
    for (int presses = 0; presses < kMostBackPresses && Settle(); ++presses) {
      if (MenuTakesInput()) return;
      PressBack();
    }
    FAIL() << "no way out of " << Scenes::ActiveName();
  }
};

TEST_P(Mashing, NeverFaultsAndAlwaysLeavesAWayBackToTheMenu) {
  const auto& [scene, downloadsPacks] = GetParam();
  Seed(scene, downloadsPacks);
  if (!downloadsPacks) settings.builtIn = Settings::OfBuild().builtIn;

  const int frames = FromEnvironment("VANTORO_MASH_MINUTES", 3) * kFramesPerMinute;
  for (int round = 0; round * kFramesPerRound < frames; ++round) {
    SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
    Open(scene, round);
    Mash(kFramesPerRound);
    EXPECT_NO_THROW(CarryOn());
    if (!HasFailure()) FindWayToMenu();
    if (HasFailure()) return KeepShot("dead-end-" + std::to_string(seed));
    ASSERT_EQ(log::FaultCount(), 0);
  }
  PrintReach();
}

INSTANTIATE_TEST_SUITE_P(From, Mashing,
                         testing::Combine(testing::Values("Intro", "MainMenu_Remaster", "Gallery", "animals-level-11",
                                                          "ForParents", "ShelfScene"),
                                          testing::Bool()));

// These lead nowhere, so they only have to bear it.
struct MashingDeveloperScenes : MashingTest, testing::WithParamInterface<std::string> {};

TEST_P(MashingDeveloperScenes, NeverFaults) {
  Seed(GetParam(), 0);
  settings.scene = GetParam();
  Restart();
  LaunchGame();
  ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == GetParam(); }));
  Mash(FromEnvironment("VANTORO_MASH_MINUTES", 3) * kFramesPerMinute / 10);
}

INSTANTIATE_TEST_SUITE_P(From, MashingDeveloperScenes,
                         testing::Values("PackTitles", "TitlePictures", "TestScroll", "Slicer", "ForParentsDeveloper",
                                         "ShelfForParents", "Toolkit", "GalleryFader", "AudioTest", "GameTest",
                                         "BundleTest", "BundleIcons", "BundleIntro", "BackgroundDownload",
                                         "LanguageSwitch", "LocaleSample"),
                         [](const auto& scene) { return scene.param; });

}  // namespace
