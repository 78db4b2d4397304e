#include "content/bundle_content_manager.h"
#include "content/pack.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/device/alerts.h"
#include "engine/device/scripted_device.h"
#include "gallery_fixture.h"
#include "menu/main_menu.h"
#include "support/gate_solver.h"
#include "support/level_player.h"
#include "support/loopback_server.h"

using namespace engine;
using NewMenu::MainMenu;

namespace {

constexpr const char* kMenu = "MainMenu_Remaster";

class ChildRoadTest : public GalleryTest {
 protected:
  void StartInMenu() {
    Start();
    Settle();
  }
  void OpenCentredCard() {
    Tap(Named("card-" + MainMenu::Instance->GetObjectInCenter()));
    ASSERT_TRUE(Reach("Gallery"));
    Settle();
  }
};

TEST_F(ChildRoadTest, FromStartUpThroughTheLastLevelToTheNextPack) {
  StartInMenu();
  OpenCentredCard();
  ASSERT_EQ(CentredPack(), "animals");
  Tap(Level(11));
  for (const char* level : {"animals-level-11", "animals-level-12"}) {
    ASSERT_TRUE(Reach(level));
    LevelPlayer(*app).PlayToPopup();
    Tap(Named("next"));
  }
  ASSERT_TRUE(Reach(kMenu));
  Settle();
  EXPECT_EQ(MainMenu::Instance->GetObjectInCenter(), "sweets");

  StartInMenu();
  OpenCentredCard();
  EXPECT_EQ(IconOf(10), "animals-level-10-line");
  EXPECT_EQ(IconOf(11), "animals-level-11-colour");
  EXPECT_EQ(IconOf(12), "animals-level-12-colour");
}

TEST_F(ChildRoadTest, EveryWayBackKeepsThePackSheWasLookingAt) {
  Open("animals");
  Tap(Arrow("right"));
  Settle();
  Tap(Level(3));
  ASSERT_TRUE(Reach("sweets-level-3"));
  Settle();
  PressBack();
  ASSERT_TRUE(Reach("Gallery"));
  Settle();
  EXPECT_EQ(CentredPack(), "sweets");

  Tap(Arrow("left"));
  Settle();
  Tap(Named("back"));
  ASSERT_TRUE(Reach(kMenu));
  Settle();
  EXPECT_EQ(MainMenu::Instance->GetObjectInCenter(), "animals");

  // The back key, before the arrow has turned the page.
  OpenCentredCard();
  Tap(Arrow("right"));
  PressBack();
  ASSERT_TRUE(Reach(kMenu));
  EXPECT_EQ(MainMenu::Instance->GetObjectInCenter(), "animals");
}

TEST_F(ChildRoadTest, AGalleryWithoutPacksReturnsToTheMenu) {
  settings.builtIn.clear();
  Start("Gallery");
  EXPECT_TRUE(Reach(kMenu));
}

TEST_F(ChildRoadTest, OnlyAParentGetsPastTheGate) {
  StartInMenu();
  Tap(Named("parents-button"));
  GateSolver parent(*app);
  parent.Type(std::to_string(parent.ReadSum() + 1));
  parent.AwaitKeys();
  PressBack();
  Settle();
  ASSERT_EQ(Scenes::ActiveName(), kMenu);

  Tap(Named("parents-button"));
  parent.Solve();
  EXPECT_TRUE(Reach("ForParents"));
}

// A child who has downloaded the animals, and stands in their gallery.
class DownloadedPackTest : public ChildRoadTest {
 protected:
  void SetUp() override {
    server.ServeFolder("/", settings.resourceDir / "../../site");
    settings.services = server.Url();
    settings.builtIn = {"space"};
    StartInMenu();
    Tap(Named("card-animals"));
    ASSERT_TRUE(AwaitNetwork(IsInCache));
    Open("animals");
    ASSERT_EQ(CentredPack(), "animals");
  }
  static bool IsInCache() { return BundleContentManager::IsPackDownloaded(LevelNamesOf(Pack::Animals)); }
  bool AwaitScene(const std::string& scene) {
    return AwaitNetwork([&] { return Scenes::ActiveName() == scene; });
  }

  LoopbackServer server;
};

TEST_F(DownloadedPackTest, AFailedFetchUnlocksTheGalleryAndCanBeRepeated) {
  BundleCache::ClearAllVersions(CacheNameOf("animals-level-5"));
  ASSERT_FALSE(IsInCache());
  server.Break("animals-level-5", LoopbackServer::Fault::ServerError);
  Tap(Level(5));
  ASSERT_TRUE(AwaitNetwork([] { return Alerts::Current() != nullptr; }));
  EXPECT_EQ(Alerts::Current()->title, "NO INTERNET");
  Alerts::Answer(0);
  Settle();

  server.Release();
  Tap(Level(5));
  EXPECT_TRUE(AwaitScene("animals-level-5"));
}

TEST_F(DownloadedPackTest, AFullDeviceDoesNotLeaveTheGalleryLocked) {
  BundleCache::ClearAllVersions(CacheNameOf("animals-level-5"));
  ScriptedDevice::Current().freeMB = 0;
  Tap(Level(5));
  ASSERT_TRUE(AwaitNetwork([] { return Alerts::Current() != nullptr; }));
  Alerts::Answer(0);
  Settle();
  Tap(Named("back"));
  EXPECT_TRUE(Reach(kMenu));
}

}  // namespace
