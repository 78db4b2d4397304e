#include "content/asset_bundle_manager.h"
#include "content/background_downloader.h"
#include "content/test_panel_items.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/store/files.h"
#include "engine/ui/button.h"
#include "support/delivery_fixture.h"
#include "support/shots.h"

using namespace engine;
using EngineUtils::AssetBundleManager;

namespace {

using BundleScenes = DeliveryTest;

TEST_F(BundleScenes, EveryButtonOfTheBenchesIsOnAnUprightScreen) {
  settings.width = 1080;
  settings.height = 1920;
  for (const char* scene : {"BundleTest", "BundleIcons", "BackgroundDownload"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    const Rect view = Camera::Main().View();
    for (const Button* button : Scenes::FindAll<Button>()) {
      EXPECT_EQ(view.Union(button->GetObject().FindRect()->WorldRect()), view) << button->GetObject().name;
    }
  }
}

TEST_F(BundleScenes, TheTestPanelLoadsARowAndAWholePack) {
  Start("BundleTest");
  const CustomBundleItemPrefab& row = *Scenes::FindAll<CustomBundleItemPrefab>().at(1);
  Tap(*row.loadNowButton);
  ASSERT_TRUE(AwaitNetwork([&] { return row.bundleStatus->text == "LOADED"; }));
  StepSeconds(0.2f);
  EXPECT_EQ(row.progressImage->Rect().Width(), row.GetObject().Rect().Width());
  KeepShot("bundle-test");

  Tap(Named("panel-button"));
  EXPECT_TRUE(AwaitNetwork([&] { return Logged("dinosaurs-level-12.bundle: ALL BUNDLES OF EPISODE LOADED") == 1; }));
  EXPECT_EQ(CachedLevels(Pack::Dinosaurs), 12);
}

TEST_F(BundleScenes, AnIconOpensItsLevelOnlineThenOfflineUntilTheWipe) {
  Start("BundleIcons");
  server.Break("sweets-level-1.", Fault::Stall);
  Tap(Named("sweets-level-1"));
  ASSERT_TRUE(AwaitNetwork(
      [] { return Named("sweets-level-1").FindChild("progress-bar/progress")->Get<Image>().fillAmount > 0; }));
  KeepShot("bundle-icons");
  server.Release();
  ASSERT_TRUE(AwaitScene("sweets-level-1"));

  settings.services.clear();
  Start("BundleIcons");
  Tap(Named("sweets-level-1"));
  EXPECT_TRUE(Reach("sweets-level-1", 1));

  Start("BundleIcons");
  Tap(Named("Wipe"));
  EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("Sweets-Level-1"));
  EXPECT_TRUE(files::List(files::AppDataFolder()).empty());
}

TEST_F(BundleScenes, TheBackgroundDownloaderMovesOnOnceAPackIsWholeAndStopsAtAFailure) {
  Start("BackgroundDownload");
  BackgroundDownloader& downloader = *BackgroundDownloader::_instance;
  server.Break("sweets-level-12.", Fault::Hold);
  Tap(Named("Start"));
  StepSeconds(6);
  server.Release();
  ASSERT_TRUE(AwaitNetwork([] { return CachedLevels(Pack::Sweets) == 12; }));
  EXPECT_EQ(downloader.packs.size(), 2u);

  server.Break("space-level-2.", Fault::NotFound);
  Tap(Named("Start"));
  ASSERT_TRUE(AwaitNetwork([&] { return downloader.packs.empty(); }));
  EXPECT_EQ(CachedLevels(Pack::Space), 1);
}

TEST_F(BundleScenes, TheBundleStartUpMovesOnOnlyWithItsBundle) {
  server.Break("vantoro.bundle", Fault::NotFound);
  Start("BundleIntro");
  ASSERT_TRUE(AwaitNetwork([&] { return Logged("Download failed") == 1; }));
  StepSeconds(2);
  EXPECT_EQ(Scenes::ActiveName(), "BundleIntro");

  server.Release();
  server.Break("vantoro.bundle", Fault::Stall);
  Start("BundleIntro");
  EXPECT_EQ(Named("progress-bar").Get<CanvasGroup>().alpha, 0);
  ASSERT_TRUE(AwaitNetwork([] { return Named("progress").Get<Image>().fillAmount > 0.4f; }));
  EXPECT_EQ(Named("progress-bar").Get<CanvasGroup>().alpha, 1);
  KeepShot("bundle-intro");
  server.Release();
  EXPECT_TRUE(AwaitScene("MainMenu_Remaster"));
}

}  // namespace
