// VANTORO_MASH_MINUTES and VANTORO_MASH_SEED turn the short form below into a long one; see scripts/soak.

#include <cstdlib>

#include "engine/core/screen.h"
#include "engine/device/alerts.h"
#include "engine/input/event_system.h"
#include "engine/render/visuals.h"
#include "support/game_test.h"
#include "support/shots.h"
#include "toddler.h"

using namespace engine;

namespace {

constexpr int kFramesPerRound = 90 * 60;
constexpr int kMostBackPresses = 8;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}

struct Mashing : GameTest, testing::WithParamInterface<std::tuple<std::string, bool>> {
  void PlayRound(Toddler& toddler) {
    DrawList picture;
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      toddler.Act();
      Step();
      if (frame % 30 == 0) PaintScene(picture);
    }
    toddler.WalkAway();
  }

  static bool MenuTakesInput() {
    const Object* pressed = ObjectAt(Screen::Size() / 2.f);
    return Scenes::ActiveName() == "MainMenu_Remaster" && pressed && pressed->Path().find("card-") != std::string::npos;
  }

  // As a parent would: wait a little, dismiss what is in the way, and go back.
  bool FindWayToMenu() {
    for (int presses = 0; presses < kMostBackPresses; ++presses) {
      if (!AwaitNetwork([] { return EventSystem::Current() != nullptr; })) return false;
      StepSeconds(4);
      while (Alerts::Current()) Alerts::Answer(int(Alerts::Current()->buttons.size()) - 1);
      if (MenuTakesInput()) return true;
      PressBack();
    }
    return false;
  }

  LoopbackServer server;
};

TEST_P(Mashing, NeverFaultsAndAlwaysLeavesAWayBackToTheMenu) {
  const auto& [scene, downloadsPacks] = GetParam();
  const auto seed =
      unsigned(FromEnvironment("VANTORO_MASH_SEED", 1)) * 1000 + unsigned(scene.size()) * 2 + downloadsPacks;
  server.ServeFolder("/", settings.resourceDir / "../../site");
  settings.services = server.Url();
  settings.seed = seed;
  if (downloadsPacks) settings.builtIn = {"animals"};
  Start(scene);

  Toddler toddler(*app, server, seed);
  for (int round = 0; round * kFramesPerRound < FromEnvironment("VANTORO_MASH_MINUTES", 3) * 3600; ++round) {
    PlayRound(toddler);
    const std::string where = Scenes::ActiveName();
    const bool found = FindWayToMenu();
    if (!found) KeepShot("dead-end-" + std::to_string(seed));
    ASSERT_TRUE(found) << "seed " << seed << ", round " << round << ": from " << where << " to "
                       << Scenes::ActiveName();
    ASSERT_EQ(log::FaultCount(), 0) << "seed " << seed << ", round " << round;
    Scenes::Load(scene);
  }
}

INSTANTIATE_TEST_SUITE_P(From, Mashing,
                         testing::Combine(testing::Values("MainMenu_Remaster", "Gallery", "animals-level-11",
                                                          "ForParents"),
                                          testing::Bool()));

}  // namespace
