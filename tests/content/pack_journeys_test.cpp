#include "content/bundle_names.h"
#include "content/bundle_queue_logic_controller.h"
#include "engine/anim/skeleton_views.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/device/scripted_device.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "shell/quit_game_popup.h"
#include "support/delivery_fixture.h"
#include "support/level_player.h"
#include "support/shots.h"

using namespace engine;
using Vantoro::engine_utils::QuitGameScreen::QuitGamePopup;

namespace {

class PackJourney : public DeliveryTest {
 protected:
  // Leaves the download of the sweets hanging in its fifth bundle.
  void StallSweets() {
    server.Break("sweets-level-5.", Fault::Stall);
    TapCard("sweets");
    ASSERT_TRUE(AwaitDownloadOf("sweets-level-5."));
  }

  void VisitGallery(const std::string& pack) {
    TapCard(pack);
    ASSERT_TRUE(Reach("Gallery"));
    StepSeconds(3);
  }

  void ReturnToMenu() {
    Tap(Named("back"));
    ASSERT_TRUE(Reach("MainMenu_Remaster"));
    StepSeconds(2);
  }

  static int LitSegments(const std::string& pack) {
    const auto isLit = [](const Ref<Image>& image) { return image->color.a > 0.9f; };
    return int(std::ranges::count_if(Item(pack).loadAnimationIndicator->images, isLit));
  }
};

TEST_F(PackJourney, ADownloadedPackOpensByItselfAndPlaysOfflineAfterARestart) {
  OpenMenu();
  DownloadToGallery("sweets");
  EXPECT_EQ(Downloads(".bundle"), 12);
  EXPECT_FALSE(Prefs::HasKey("packIsDownloading-sweets"));

  settings.services.clear();
  OpenMenu();
  VisitGallery("sweets");
  TapLevel("sweets", 3);
  ASSERT_TRUE(Reach("sweets-level-3"));
  LevelPlayer(*app).PlayToPopup();
  Tap(Named("next"));
  ASSERT_TRUE(Reach("sweets-level-4"));
  LevelPlayer(*app).PlayToPopup();
  EXPECT_EQ(Prefs::GetInt("sweets-level-4"), 1);
  EXPECT_EQ(CloseAlert(), "");
}

TEST_F(PackJourney, AFinishedDownloadLeavesTheQuitQuestionOnScreen) {
  OpenMenu();
  server.Break(".bundle", Fault::Hold);
  TapCard("sweets");
  PressBack();
  StepSeconds(2);
  server.Release();
  ASSERT_TRUE(AwaitNetwork([] { return Item("sweets").isDownloaded; }));
  StepSeconds(3);
  EXPECT_EQ(Logged("GALLERY NOT OPENED: QUIT QUESTION IS SHOWN"), 1);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu_Remaster");
  EXPECT_TRUE(QuitGamePopup::Instance->IsPopupShowed());
  EXPECT_EQ(ObjectAt(Named("quit-decline"))->name, "quit-decline");
}

TEST_F(PackJourney, TheCardShowsEachStageOfTheDownload) {
  OpenMenu();
  Centre("sweets");
  BundlesNamesHolder& item = Item("sweets");
  EXPECT_TRUE(item.lockBack->GetObject().IsActiveInHierarchy());
  EXPECT_TRUE(item.packSkeleton->freeze);
  EXPECT_FALSE(Item("animals").cdn_ui_Objects->IsActiveSelf());
  EXPECT_FALSE(Item("animals").packSkeleton->freeze);
  KeepShot("download-1-locked");

  StallSweets();
  StepSeconds(20);
  EXPECT_FALSE(item.lockBack->GetObject().IsActiveSelf());
  EXPECT_EQ(LitSegments("sweets"), 5);
  const Rect window = item.mask->Rect().WorldRect();
  EXPECT_TRUE(std::ranges::any_of(item.downloadSigns, [&](auto& arrow) { return arrow->Bounds().Overlaps(window); }))
      << "the strip has run out of arrows";
  KeepShot("download-2-running");

  FingerDown({5, 5});
  server.Release();
  // Touches keep the gallery shut, so that the end can be seen.
  ASSERT_TRUE(AwaitNetwork([&] {
    FingerUp();
    FingerDown({5, 5});
    return item.isDownloaded;
  }));
  StepSeconds(0.6f);
  EXPECT_TRUE(item.checkSign->GetObject().IsActiveInHierarchy());
  KeepShot("download-3-done");
  StepSeconds(2);
  EXPECT_FALSE(item.cdn_ui_Objects->IsActiveSelf());
  EXPECT_FALSE(item.packSkeleton->freeze);
}

TEST_F(PackJourney, AMenuEnteredInMidDownloadTakesItUp) {
  OpenMenu();
  StallSweets();
  VisitGallery("animals");
  ReturnToMenu();
  EXPECT_GE(LitSegments("sweets"), 5);

  TapCard("sweets");
  StepSeconds(2);
  server.Release();
  EXPECT_TRUE(AwaitScene("Gallery"));
  EXPECT_EQ(CachedLevels(Pack::Sweets), 12);
  EXPECT_EQ(Logged("Already in queue"), 0);
  EXPECT_TRUE(Bundle::AllLoaded().empty());
}

TEST_F(PackJourney, AFailureAfterTheMenuWasLeftAlertsOnceAndLeavesTheNewCardIdle) {
  OpenMenu();
  StallSweets();
  VisitGallery("animals");
  ReturnToMenu();
  ScriptedDevice::Current().online = false;
  StepSeconds(2);

  EXPECT_EQ(CloseAlert(), "NO INTERNET");
  EXPECT_EQ(CloseAlert(), "");
  EXPECT_TRUE(BundleQueueLogicController::Instance->queueObjects.empty());
  EXPECT_FALSE(Item("sweets").progressBar->IsActiveSelf());
  EXPECT_EQ(Item("sweets").lockBack->GetObject().localScale, Vec2(1));
}

TEST_F(PackJourney, OfTwoPacksAtOnceTheOneTappedLastOpens) {
  OpenMenu();
  StallSweets();
  TapCard("fairytales");
  StepSeconds(2);
  server.Release();
  ASSERT_TRUE(AwaitScene("Gallery"));
  EXPECT_EQ(CachedLevels(Pack::Sweets) + CachedLevels(Pack::FairyTales), 24);
  TapLevel("fairy_tales", 1);
  EXPECT_TRUE(AwaitScene("fairy_tales-level-1"));
}

TEST_F(PackJourney, ALevelOvertakesAPackWithoutFailingIt) {
  OpenMenu();
  DownloadToGallery("space");
  StepSeconds(3);
  ReturnToMenu();
  StallSweets();
  VisitGallery("space");
  TapLevel("space", 2);
  ASSERT_TRUE(AwaitScene("space-level-2"));

  server.Release();
  EXPECT_TRUE(AwaitNetwork([] { return CachedLevels(Pack::Sweets) == 12; }));
  EXPECT_EQ(Downloads("sweets-level-5."), 2);
  EXPECT_EQ(CloseAlert(), "");
}

// The storage check leaves a refused level at the head of the queue, where it must hold up no pack.
TEST_F(PackJourney, ALevelRefusedForWantOfRoomHoldsUpNoPack) {
  const auto refuseTheNextLevel = [this] {
    VisitGallery("space");
    TapLevel("space", 2);
    ASSERT_TRUE(AwaitScene("space-level-2"));
    LevelPlayer(*app).PlayToPopup();
    ScriptedDevice::Current().freeMB = 100;
    Tap(Named("next"));
    ASSERT_EQ(AwaitAlert(), "Insufficient storage space");
    ScriptedDevice::Current().freeMB = 8192;
    Tap(Named("back"));
    ASSERT_TRUE(Reach("Gallery"));
    StepSeconds(3);
    ReturnToMenu();
  };
  OpenMenu();
  DownloadToGallery("space");
  StepSeconds(3);
  ReturnToMenu();

  // While a pack is on its way, which the menu takes up again on return,
  StallSweets();
  refuseTheNextLevel();
  server.Release();
  EXPECT_TRUE(AwaitNetwork([] { return CachedLevels(Pack::Sweets) == 12; }));
  // and before a pack is tapped.
  refuseTheNextLevel();
  DownloadToGallery("fairytales");
}

// A next level that cannot be opened leaves the popup on the finished picture, so the child can try again.
TEST_F(PackJourney, ANextLevelRefusedForWantOfRoomCanBeAskedForAgainFromThePopup) {
  OpenMenu();
  DownloadToGallery("space");
  TapLevel("space", 2);
  ASSERT_TRUE(AwaitScene("space-level-2"));
  LevelPlayer player(*app);
  player.PlayToPopup();
  ScriptedDevice::Current().freeMB = 100;
  Tap(Named("next"));
  ASSERT_EQ(AwaitAlert(), "Insufficient storage space");
  ScriptedDevice::Current().freeMB = 8192;
  player.AwaitPopup();
  Tap(Named("next"));
  EXPECT_TRUE(AwaitScene("space-level-3"));
  EXPECT_EQ(CloseAlert(), "");
}

TEST_F(PackJourney, AChangedChecksumFetchesJustThatBundleAgain) {
  OpenMenu();
  DownloadToGallery("sweets");
  std::string list = SiteFile("checksum.json");
  const std::string crc = "\"crc\": \"";
  list.insert(list.find(crc, list.find("sweets-level-7.bundle")) + crc.size(), "1");
  server.Answer(CdnPath("checksum.json"), list);

  OpenMenu();
  ASSERT_TRUE(AwaitNetwork([&] { return Logged("deleting bundle: sweets-level-7") == 1; }));
  OpenMenu();
  EXPECT_EQ(CachedLevels(Pack::Sweets), 11);
  DownloadToGallery("sweets");
  EXPECT_EQ(Downloads("sweets-level-7."), 2);
  EXPECT_EQ(Downloads(".bundle"), 13);
}

TEST_F(PackJourney, AnAnswerThatIsNoChecksumListIsNotStored) {
  const auto check = [&](const std::string& body, int status) {
    server.Answer(CdnPath("checksum.json"), body, status);
    const int before = Logged("REACHED");
    Start();
    EXPECT_TRUE(AwaitNetwork([&] { return Logged("REACHED") > before; }));
    return files::Read(files::AppDataFolder() / "checksum.json").value_or("");
  };
  const std::string list = R"([{"Name": "a.bundle", "CRC": "1"}])";
  files::Write(files::AppDataFolder() / "checksum.json", "[{");
  EXPECT_EQ(check(list, 200), list);
  for (const char* body : {"<html>", "{}", "[1]", ""}) EXPECT_EQ(check(body, 200), list) << body;
  EXPECT_EQ(check("[]", 500), list);
}

TEST_F(PackJourney, TheGalleryUnlocksAfterEachKindOfFailedLevel) {
  OpenMenu();
  DownloadToGallery("space");
  BundleCache::ClearAllVersions(CacheNameOf("space-level-5"));
  const std::pair<const char*, std::function<void(bool)>> troubles[] = {
      {"Insufficient storage space", [](bool on) { ScriptedDevice::Current().freeMB = on ? 100 : 101; }},
      {"NO INTERNET", [this](bool on) { on ? server.Break("space-level-5.", Fault::ServerError) : server.Release(); }},
  };
  for (const auto& [title, trouble] : troubles) {
    SCOPED_TRACE(title);
    trouble(true);
    TapLevel("space", 5);
    ASSERT_EQ(AwaitAlert(), title);
    trouble(false);
  }
  TapLevel("space", 5);
  EXPECT_TRUE(AwaitScene("space-level-5"));
  EXPECT_EQ(CloseAlert(), "");
}

}  // namespace
