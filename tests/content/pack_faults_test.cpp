#include "engine/device/scripted_device.h"
#include "engine/net/web_request.h"
#include "engine/store/disk_faults.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "support/delivery_fixture.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Fault = LoopbackServer::Fault;

constexpr const char* kFourth = "sweets-level-4.";

// Whatever goes wrong with the fourth bundle of a pack, a second tap completes the pack.
class PackFault : public DeliveryTest {
 protected:
  void TapWith(Fault fault) {
    OpenMenu();
    server.Break(kFourth, fault);
    TapCard("sweets");
  }

  void StallMidway() {
    TapWith(Fault::Stall);
    ASSERT_TRUE(AwaitNetwork([&] { return Downloads(kFourth) > 0 && PartialFiles() > 0; }));
  }

  void ExpectOneAlert(const std::string& title) {
    ASSERT_EQ(AwaitAlert(), title);
    StepSeconds(2);
    EXPECT_EQ(CloseAlert(), "");
  }

  void ExpectRecovery() {
    EXPECT_EQ(CachedLevels(Pack::Sweets), 3);
    EXPECT_EQ(PartialFiles(), 0);
    EXPECT_FALSE(Prefs::HasKey("packIsDownloading-sweets"));
    EXPECT_TRUE(Item("sweets").lockBack->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Item("sweets").progressBar->IsActiveSelf());

    server.Release();
    WebRequest::SetStallTimeout(15s);
    WebRequest::SetLeastRate({});
    DownloadToGallery("sweets");
    EXPECT_EQ(CachedLevels(Pack::Sweets), 12);
    EXPECT_EQ(PartialFiles(), 0);
    EXPECT_EQ(Downloads("sweets-level-3."), 1);
  }
};

class BadAnswer : public PackFault, public testing::WithParamInterface<std::pair<const char*, Fault>> {};

TEST_P(BadAnswer, ASecondTapCompletesThePack) {
  TapWith(GetParam().second);
  ExpectOneAlert("NO INTERNET");
  ExpectRecovery();
}

INSTANTIATE_TEST_SUITE_P(Pack, BadAnswer,
                         testing::Values(std::pair("NotFound", Fault::NotFound),
                                         std::pair("ServerError", Fault::ServerError),
                                         std::pair("HtmlPage", Fault::HtmlPage), std::pair("CutBody", Fault::CutBody),
                                         std::pair("FlipBytes", Fault::FlipBytes)),
                         [](const auto& info) { return info.param.first; });

TEST_F(PackFault, AStall) {
  TapWith(Fault::Stall);
  WebRequest::SetStallTimeout(2s);
  ExpectOneAlert("NO INTERNET");
  ExpectRecovery();
}

// Never silent for long enough to count as stalled, and with the least rate's window cut from 30 s to one.
TEST_F(PackFault, ATrickle) {
  TapWith(Fault::Trickle);
  WebRequest::SetLeastRate({.window = 1s});
  ExpectOneAlert("NO INTERNET");
  EXPECT_EQ(Logged("Operation too slow"), 1);
  ExpectRecovery();
}

TEST_F(PackFault, GoingOffline) {
  StallMidway();
  ScriptedDevice::Current().online = false;
  ExpectOneAlert("NO INTERNET");
  ScriptedDevice::Current().online = true;
  ExpectRecovery();
}

TEST_F(PackFault, TooLittleRoom) {
  TapWith(Fault::Hold);
  ASSERT_TRUE(AwaitNetwork([] { return CachedLevels(Pack::Sweets) == 3; }));
  ScriptedDevice::Current().freeMB = 100;
  server.Release();
  ExpectOneAlert("Insufficient storage space");
  ScriptedDevice::Current().freeMB = 101;
  ExpectRecovery();
}

TEST_F(PackFault, TooLittleRoomIsToldInTheLanguageOfTheDevice) {
  settings.locale = "ja-JP";
  TapWith(Fault::Hold);
  ASSERT_TRUE(AwaitNetwork([] { return CachedLevels(Pack::Sweets) == 3; }));
  ScriptedDevice::Current().freeMB = 100;
  server.Release();
  ExpectOneAlert("空き容量が足りません");
}

// The size check cannot foresee it, and the player has to do the same: make room and try again.
TEST_F(PackFault, TheDiskFillsUpInMidDownload) {
  StallMidway();
  DiskFaults disk;
  disk.SetFull(true);
  server.Release();
  ExpectOneAlert("Insufficient storage space");
  EXPECT_EQ(Logged("No space left on device"), 1);
  disk.SetFull(false);
  ExpectRecovery();
}

// Any other refusal is a failed download, which the log explains. A folder that stands where the bundle's file goes
// refuses even a program run as root, unlike a folder without write rights.
TEST_F(PackFault, AWriteRefusedForAnotherReason) {
  const files::Path inTheWay = dataDir.Path() / "files/bundles/sweets-level-4-scene.0.cached-bundle";
  OpenMenu();
  std::filesystem::create_directories(inTheWay);
  TapCard("sweets");
  ExpectOneAlert("NO INTERNET");
  EXPECT_EQ(Logged(inTheWay.string() + ": Is a directory"), 1);
  std::filesystem::remove(inTheWay);
  ExpectRecovery();
}

// A kill leaves the files as they are at that instant, so the next run gets a copy made in mid-download.
TEST_F(PackFault, AKill) {
  StallMidway();
  const TempDir atTheKill;
  copy(dataDir.Path(), atTheKill.Path(), std::filesystem::copy_options::recursive);
  Quit();
  remove_all(dataDir.Path());
  copy(atTheKill.Path(), dataDir.Path(), std::filesystem::copy_options::recursive);
  ASSERT_EQ(PartialFiles(), 1);
  OpenMenu();
  ExpectRecovery();
}

}  // namespace
