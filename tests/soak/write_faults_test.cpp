/*
 * Checks that an update of the stored files survives the failure of any one of its disk writes. A
 * first session stores edition 1, and a copy of that state is the start of each round. An
 * undisturbed update then shows the files to expect and the number of writes. Round n restores the
 * copy, lets write n fail, looks for damaged or lost files and runs one more session, which has to
 * reach the expected state. This rests on UseEveryService fetching in a fixed order, so that n
 * means the same write in each round.
 */
#include <map>

#include "content/checksum_list.h"
#include "engine/core/time.h"
#include "engine/device/alerts.h"
#include "engine/render/image.h"
#include "engine/store/disk_faults.h"
#include "engine/store/files.h"
#include "shelf/shelf_data.h"
#include "soak_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Files = std::map<fs::path, std::string>;

// AgeChecksumList falsifies the checksum of this level, so its bundle is the one that may be gone
// after a failed update.
const std::string kUpdatedLevel = "sweets-level-2";

class WriteFaults : public SoakTest {
 protected:
  // Makes the game write all that it fetches, one service after the other, so that the order is always the same.
  void UseEveryService() {
    // Refusals of earlier sessions are in the count already, so the wait below looks for a higher
    // one.
    const int refusedLists = RefusedLists();
    // The shelf is held back until the checksum list is stored or refused, which keeps its writes
    // behind that of the list.
    server.Break("/shelf/", Fault::Hold);
    Start();
    ASSERT_TRUE(AwaitNetwork(
        [&] { return files::Read(StoredList()) == SiteFile(kChecksumFileName) || RefusedLists() > refusedLists; }));
    server.Release();
    ASSERT_TRUE(AwaitNetwork([] { return *EngineUtils::Shelf::ShelfData::canShowShelf; }));
    VisitParents();
    DownloadSweets();
    Quit();
  }

  void VisitParents() {
    // The preloader fades once all has arrived, or else after ten seconds of game time.
    Time::SetScale(0.001f);
    Scenes::Load("ForParents");
    Step(2);
    const Image& preloader = Named("preloader").Get<Image>();
    // At a scale of 0.001 ten seconds of game time take 10,000 unscaled ones, so a fade within the
    // wait means that the content has arrived.
    ASSERT_TRUE(AwaitNetwork([&] { return preloader.color.a < 1; }));
    Time::SetScale(1);
  }

  void DownloadSweets() {
    Scenes::Load("MainMenu_Remaster");
    StepSeconds(2);
    TapCard("sweets");
    // An alert ends the wait as well, for after a refused write the pack may stay incomplete.
    ASSERT_TRUE(AwaitNetwork([] { return CachedLevels(Pack::Sweets) == kLevelsPerPack || Alerts::Current(); }));
    CloseAlert();
  }

  // As if one bundle had been another when the list was stored.
  void AgeChecksumList() {
    std::string list = SiteFile(kChecksumFileName);
    const ChecksumList entries = ReadChecksumList(list).value();
    const std::string crc = std::ranges::find(entries, kUpdatedLevel + ".bundle", &ChecksumEntry::name)->crc;
    // The bundle on the disk stays as it is; just its entry in the stored list now differs from
    // the site's.
    ASSERT_TRUE(files::Write(StoredList(), list.replace(list.find(crc), crc.size(), "1")));
  }

  Files Stored() const {
    Files stored;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir.Path() / "files")) {
      if (entry.is_regular_file()) stored[entry.path()] = files::Read(entry.path()).value();
    }
    return stored;
  }

  void ExpectEachFileOldOrNew(const Files& older, const Files& newer) const {
    const Files stored = Stored();
    for (const auto& [path, bytes] : stored) {
      // The bytes must match one of the two states in full. A file under a path that neither state
      // knows, such as a leftover of a broken write, fails too.
      const auto isIn = [&](const Files& all) { return all.contains(path) && all.at(path) == bytes; };
      EXPECT_TRUE(isIn(older) || isIn(newer)) << path << " is not whole";
    }
    for (const auto& [path, bytes] : older) {
      const bool isOutdated = path.filename().string().starts_with(kUpdatedLevel);
      EXPECT_TRUE(stored.contains(path) || isOutdated) << path << " is lost";
    }
  }

  static void Copy(const TempDir& from, const TempDir& to) {
    // Without this, files of the round before would stay among the restored ones.
    files::EmptyFolder(to.Path());
    copy(from.Path(), to.Path(), fs::copy_options::recursive);
  }

  fs::path StoredList() const { return dataDir.Path() / "files" / kChecksumFileName; }
  int RefusedLists() const { return Logged("Cannot write " + StoredList().string()); }
};

TEST_F(WriteFaults, EachWriteOfAnUpdateFailsInTurnAndTheNextSessionMakesUpForIt) {
  // A failed ASSERT in a helper leaves just that helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(UseEveryService());
  AgeChecksumList();
  const Files older = Stored();
  const TempDir beforeTheUpdate;
  Copy(dataDir, beforeTheUpdate);

  Publish(2);
  // Set up after the first session, so that WritesBegun gives the writes of the update.
  DiskFaults disk;
  ASSERT_NO_FATAL_FAILURE(UseEveryService());
  const Files newer = Stored();
  const int writes = disk.WritesBegun();
  ASSERT_GE(writes, 6) << "the list, a bundle, and a document and a picture each of the shelf and the parents' area";

  for (int write = 1; write <= writes; ++write) {
    SCOPED_TRACE(fmt::format("write {} of {}", write, writes));
    Copy(beforeTheUpdate, dataDir);
    const int writesBefore = disk.WritesBegun();
    disk.FailWrite(write);
    ASSERT_NO_FATAL_FAILURE(UseEveryService());
    // Shows that the chosen write was reached: for write 3 after 10 earlier ones, the count must
    // be 13 or more.
    EXPECT_GE(disk.WritesBegun() - writesBefore, write);
    ExpectEachFileOldOrNew(older, newer);
    // This session goes on from what the failed one left, not from the copy.
    ASSERT_NO_FATAL_FAILURE(UseEveryService());
    for (const auto& [path, bytes] : newer) EXPECT_TRUE(files::Read(path) == bytes) << path << " stays outdated";
  }
}

}  // namespace
