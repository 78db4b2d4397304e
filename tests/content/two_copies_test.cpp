#include <gmock/gmock.h>
#include <sys/wait.h>

#include <map>

#include "engine/store/atomic_file.h"
#include "support/delivery_fixture.h"
#include "support/drive_process.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every file of the data folder by its size and last change, but the one being downloaded, which may still grow.
using Listing = std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>>;

Listing ListFiles(const fs::path& folder) {
  Listing listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || AtomicFile::IsTemporaryName(entry.path().filename().string())) continue;
    listing[entry.path()] = {entry.file_size(), entry.last_write_time()};
  }
  return listing;
}

using TwoCopies = DeliveryTest;

TEST_F(TwoCopies, ASecondCopyOnTheSameDataSaysSoInOneLineAndTheFirstCompletesItsDownload) {
  OpenMenu();
  server.Break("sweets-level-4.", Fault::Stall);
  TapCard("sweets");
  ASSERT_TRUE(AwaitNetwork([&] { return Downloads("sweets-level-4.") > 0 && PartialFiles() > 0; }));
  const Listing before = ListFiles(dataDir.Path());

  DriveProcess second({"--data-dir", dataDir.Path().string(), "--services", server.Url()});
  const int status = second.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
  EXPECT_EQ(second.Complaints(),
            "vantoro-drive: Another copy of the game is using \"" + dataDir.Path().string() + "\"\n");
  EXPECT_EQ(ListFiles(dataDir.Path()), before);
  EXPECT_EQ(PartialFiles(), 1);

  server.Release();
  ASSERT_TRUE(AwaitScene("Gallery"));
  EXPECT_EQ(CachedLevels(Pack::Sweets), kLevelsPerPack);
  EXPECT_EQ(CloseAlert(), "");
}

}  // namespace
