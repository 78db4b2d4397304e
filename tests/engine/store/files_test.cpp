/*
 * Checks that files are replaced whole or not at all, that leftovers of a killed run are removed,
 * and that reads and names keep to their limits. Writes go to a partial file beside the target,
 * which a later run sweeps from the data folder if its writer died. DiskFaults makes the disk
 * refuse writes for as long as the object lives.
 */
#include "engine/store/files.h"

#include <csignal>

#include "engine/store/atomic_file.h"
#include "engine/store/disk_faults.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteLeavesTheOlderFileWholeAndNothingElse) {
  const files::Path file = files::AppDataFolder() / "parental" / "data.json";
  DiskFaults faults;
  // The first write passes and the second is refused; after that the full disk refuses the third.
  // Listing the folder shows that neither failure left its partial file behind.
  faults.FailWrite(2);
  EXPECT_TRUE(files::Write(file, "older"));
  EXPECT_FALSE(files::Write(file, "second"));
  faults.SetFull(true);
  EXPECT_FALSE(files::Write(file, "third"));

  EXPECT_EQ(files::Read(file), "older");
  EXPECT_EQ(files::List(file.parent_path()), std::vector{file});
  EXPECT_EQ(Logged("Cannot write"), 2);
}

TEST_F(FilesTest, WhatAKilledRunLeftHalfWrittenIsSweptAway) {
  const files::Path file = files::AppDataFolder() / "shelf" / "icon.png";
  files::Write(file, "older");
  // The comma keeps the temporary AtomicFile alive until the signal, and SIGKILL runs no
  // destructors, so the partial file stays beside the icon: two files.
  EXPECT_EXIT((AtomicFile(file).Append("new"), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
  ASSERT_EQ(files::List(file.parent_path()).size(), 2u);
  Restart();

  EXPECT_EQ(files::List(files::AppDataFolder() / "shelf"), std::vector{file});
  EXPECT_EQ(files::Read(file), "older");
}

TEST_F(FilesTest, TheSweepDeletesNoOtherFileAndFollowsNoLinkOutOfTheFolder) {
  const files::Path folder = files::AppDataFolder() / "shelf";
  const TempDir outside;
  const files::Path leftOutside = outside.Path() / "1-1.partial";
  files::Write(leftOutside, "not ours");
  // Each name misses the pattern of two numbers and a final ".partial" in its own way;
  // 12-3.partial below fits it.
  const files::Path kept[] = {folder / "notes.partial", folder / "1-1.partial.png", folder / "1-x.partial"};
  for (const files::Path& file : kept) files::Write(file, "kept");
  create_directory_symlink(outside.Path(), folder / "linked");
  const files::Path leftover = folder / "12-3.partial";
  files::Write(leftover, "half");
  Restart();
  // The paths checked below were built before the restart, so this call is what makes the new run
  // open its folder; the sweep must be over when it returns.
  files::AppDataFolder();

  EXPECT_FALSE(files::Exists(leftover));
  for (const files::Path& file : kept) EXPECT_EQ(files::Read(file), "kept") << file;
  EXPECT_EQ(files::Read(folder / "linked" / "1-1.partial"), "not ours");
}

// Room may come back, and then the player is asked to make some; any other refusal is a plain failure.
TEST_F(FilesTest, AWriteTellsWhetherItLackedRoomOnTheDiskOrInTheUsersShareOfIt) {
  struct Refusal {
    const char* by;
    void (*set)(DiskFaults&);
    bool lackedRoom;
  };
  const Refusal refusals[] = {
      {"a full disk", [](DiskFaults& faults) { faults.SetFull(true); }, true},
      {"a user past their quota", [](DiskFaults& faults) { faults.SetFull(true, EDQUOT); }, true},
      {"a failing disk", [](DiskFaults& faults) { faults.FailWrite(1); }, false},
  };
  for (const auto& [by, set, lackedRoom] : refusals) {
    DiskFaults faults;
    set(faults);
    // Declared after the faults, the file is destroyed first, while the disk still refuses.
    AtomicFile file(files::AppDataFolder() / "pack.bundle");
    EXPECT_FALSE(file.Append("bytes")) << by;
    EXPECT_EQ(file.LackedRoom(), lackedRoom) << by << ": " << file.Error();
  }
}

TEST_F(FilesTest, OnlyAFileWithinTheLimitIsRead) {
  const files::Path file = files::AppDataFolder() / "file";
  files::Write(file, "12345");
  // The limit is inclusive: five bytes pass with 5 and fail with 4. /dev/zero has no end, so a
  // read without a limit of the caller's must still give up.
  EXPECT_EQ(files::Read(file, 5), "12345");
  EXPECT_FALSE(files::Read(file, 4));
  EXPECT_FALSE(files::Read(files::AppDataFolder()));
  EXPECT_FALSE(files::Read("/dev/zero"));
}

TEST(Files, APlainNameIsOnePathSegment) {
  for (const char* name : {"icon.png", "a..b", "größe 1"}) EXPECT_TRUE(files::IsPlainName(name)) << name;
  // The explicit length 3 keeps the zero byte inside the name, which a plain literal would end at.
  // Dots are refused only as a whole name, so "a..b" passes.
  const std::string refused[] = {"", ".", "..", "../a", "/etc", "a\\b", std::string("a\0b", 3), std::string(256, 'a')};
  for (const std::string& name : refused) EXPECT_FALSE(files::IsPlainName(name)) << name;
}

}  // namespace
}  // namespace engine
