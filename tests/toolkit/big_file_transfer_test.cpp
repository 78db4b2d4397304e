/*
 * Tests file writes that run in the background, by starting several at once and then looking at
 * the files and at what the callbacks reported. One test waits for the callbacks, one quits while
 * writes are pending, and the last loads a scene repeatedly to see which of its components live
 * on.
 */
#include "toolkit/big_file_transfer.h"

#include <atomic>
#include <thread>

#include "engine/store/files.h"
#include "support/engine_test.h"

using namespace engine;
using EngineUtils::BigFileTransfer;
using BigFileTransferTest = EngineTest;

TEST_F(BigFileTransferTest, EveryWriteReportsOffTheMainThreadAndTheLaterDataStays) {
  const files::Path folder = files::AppDataFolder();
  // Atomic, because callbacks on another thread add to it while the test reads it.
  std::atomic<int> written = 0;
  const auto count = [&, main = std::this_thread::get_id()](bool success) {
    written += success && std::this_thread::get_id() != main;
  };
  for (int round = 1; round <= 10; ++round) {
    BigFileTransfer::WriteAllBytesAsync(std::string(files::kMebibyte, 'x'), folder / "a", count);
    BigFileTransfer::WriteAllBytesAsync("other", folder / "b", count);
    // Goes to the same path as the mebibyte above, which takes longer to write: without a fixed
    // order the short text could be overtaken and lost.
    BigFileTransfer::WriteAllBytesAsync("later", folder / "a", count);
    // The count runs on over the rounds, so round 2 waits for 6. A failed write or a callback on
    // the main thread adds nothing, and the wait then fails.
    ASSERT_TRUE(AwaitNetwork([&] { return written == 3 * round; }));
    EXPECT_EQ(files::Read(folder / "a"), "later");
  }
}

TEST_F(BigFileTransferTest, QuittingWaitsAndAFailureIsReported) {
  const files::Path folder = files::AppDataFolder();
  const std::string data(8 * files::kMebibyte, 'x');
  files::Write(folder / "file", "");
  std::optional<bool> reported;
  BigFileTransfer::WriteAllBytesAsync(data, folder / "big");
  // "file" is a plain file, so nothing can be created below it and this write has to fail.
  BigFileTransfer::WriteAllBytesAsync("x", folder / "file/below", [&](bool success) { reported = success; });
  Quit();
  // Checked straight after Quit, so the callback must have run by then. An optional never set does
  // not equal false, so a missing report fails too.
  EXPECT_EQ(reported, false);
  EXPECT_TRUE(files::Read(folder / "big") == data);
}

TEST_F(BigFileTransferTest, TheFirstOneLastsAndTheLatestIsTheInstance) {
  Scenes::Register("scene", [] { Object::Create("files").Add<BigFileTransfer>(); });
  for (int load = 0; load < 3; ++load) {
    Scenes::Load("scene");
    Step(2);
  }
  // Three loads leave two components: the first one and the one from the latest load.
  EXPECT_EQ(Scenes::FindAll<BigFileTransfer>().size(), 2u);
  EXPECT_EQ(BigFileTransfer::instance->GetObject().name, "files");
}
