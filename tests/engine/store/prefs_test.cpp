/*
 * Follows preferences from a setter to the SQLite file and into the next run, through kills, full
 * disks, rival processes and damaged files. The store opens on first use and then claims the data
 * folder until Quit or the end of the process. Restart therefore succeeds even where Prefs::Open
 * would throw. Tests look at the file through Stored, without asking the running store.
 */
#include "engine/store/prefs.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>

#include "engine/store/disk_faults.h"
#include "engine/store/files.h"
#include "engine/store/preference_store.h"
#include "support/drive_process.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

class PrefsTest : public EngineTest {
 protected:
  // What the file holds at this instant, as the next run would find it after a kill.
  Prefs::Values Stored() const {
    // SQLite may keep committed changes in the -wal file before they reach the database, so both
    // are copied under matching names. Working on a copy leaves the running store's files alone; a
    // missing log is no error.
    const TempDir copy;
    for (const char* file : {"preferences.db", "preferences.db-wal"}) {
      std::error_code mayBeMissing;
      std::filesystem::copy_file(dataDir.Path() / file, copy.Path() / file, mayBeMissing);
    }
    return PreferenceStore(copy.Path() / "preferences.db").Values();
  }

  std::vector<std::string> Copy(const LoopbackServer& server) const {
    return {"--data-dir", dataDir.Path().string(), "--services", server.Url()};
  }

  static void ExpectRefused(DriveProcess& copy, const std::string& folder) {
    const int status = copy.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_EQ(copy.Complaints(), "vantoro-drive: Another copy of the game is using \"" + folder + "\"\n");
  }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestartAndAWipe) {
  // The length of 4 counts the zero byte and the two bytes of "é". "int" changes from a string to
  // a number, and the text "12" stays text: GetInt gives the fallback 5 for it.
  const Prefs::Values expected = {
      {"int", -7}, {"float", 1.f}, {"digits", "12"}, {"'; DROP TABLE preferences;", std::string("a\0é", 4)}};
  Prefs::SetString("int", "replaced");
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 1);
  Prefs::SetString("digits", "12");
  Prefs::SetString("'; DROP TABLE preferences;", std::string("a\0é", 4));
  Prefs::SetInt("deleted", 1);
  Prefs::DeleteKey("deleted");
  files::EmptyFolder(files::AppDataFolder());
  Restart();

  EXPECT_EQ(Prefs::All(), expected);
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
  EXPECT_FALSE(Prefs::HasKey("deleted"));
}

TEST_F(PrefsTest, AValueSurvivesAKill) {
  // The child is killed straight after the setter, with no chance to close the store, so the value
  // must be on disk when SetInt returns. The parent opens the store only afterwards.
  EXPECT_EXIT((Prefs::SetInt("animals-level-1", 1), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Prefs::GetInt("animals-level-1"), 1);
}

TEST_F(PrefsTest, WhatTheFullDiskRefusedIsStoredOnceThereIsRoomAndTheLatestStateWins) {
  // Longer than the store waits before it tries again by itself.
  constexpr float kAWhile = 6;
  struct Moment {
    const char* name;
    std::function<void()> reach;
    Prefs::Values alsoStored;
  };
  // Each entry is one occasion on which waiting changes are tried again, with whatever that
  // occasion stores besides.
  const Moment moments[] = {
      {"the next write", [] { Prefs::SetInt("later", 1); }, {{"later", 1}}},
      {"a while", [this] { StepSeconds(kAWhile); }, {}},
      {"a pause", [this] { app->SetPaused(true); }, {}},
      {"quitting", [this] { Quit(); }, {}},
  };
  constexpr const char* kRefused = "Cannot store the preference level: database or disk is full";
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    // The log keeps counting across the rounds, so each round looks at the difference.
    const int refusedBefore = Logged(kRefused);
    files::EmptyFolder(dataDir.Path());
    Restart();
    Prefs::SetInt("level", 1);
    Prefs::SetInt("gone", 1);
    const Prefs::Values before = Stored();
    {
      DiskFaults disk;
      disk.SetFull(true);
      // A repeated value, a key made, deleted and made again, and the deletion of a stored key all
      // have to wait. Only their last state may arrive: level 3, new "latest", and no "gone".
      for (int value : {2, 3, 3}) Prefs::SetInt("level", value);
      Prefs::SetInt("new", 1);
      Prefs::DeleteKey("new");
      Prefs::SetString("new", "latest");
      Prefs::DeleteKey("gone");
      // Long enough for the store to try by itself and be refused again, which must neither lose
      // the changes nor log a second complaint.
      StepSeconds(kAWhile);
      EXPECT_EQ(Stored(), before);
    }
    EXPECT_EQ(Stored(), before) << "nothing has tried again yet";
    moment.reach();

    Prefs::Values expected = {{"level", 3}, {"new", "latest"}};
    expected.insert(moment.alsoStored.begin(), moment.alsoStored.end());
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(Logged(kRefused) - refusedBefore, 1) << "a key that keeps waiting is told once";
    Quit();
    Restart();
    EXPECT_EQ(Prefs::All(), expected);
  }
}

TEST_F(PrefsTest, OneCopyAtATimeOwnsTheDataFolderAndAKilledOneLeavesNoClaim) {
  const LoopbackServer server;
  Prefs::Open();
  DriveProcess whileThisRuns(Copy(server));
  ExpectRefused(whileThisRuns, dataDir.Path().string());

  Quit();
  DriveProcess other(Copy(server));
  // An answer proves that the other copy is up and holds the claim before this process tries to
  // open the store.
  EXPECT_THAT(other.Ask(R"({"do":"state"})"), testing::HasSubstr(R"("frame":)"));
  Restart();
  EXPECT_THROW(Prefs::Open(), std::runtime_error);
  // The claim ends with the process that holds it, not with the removal of the lock file, so a
  // file left behind blocks nobody.
  other.Kill();
  EXPECT_NO_THROW(Prefs::Open());
  EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "lock")) << "a power cut leaves the file as well";
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  const files::Path file = dataDir.Path() / "preferences.db";
  constexpr std::size_t kPageBytes = 4096;
  // The first round ruins the file from its first byte; the second keeps a sound first page, so
  // the damage shows only further in. Both use one folder, where ".damaged" is already taken the
  // second time.
  for (const auto& [soundBytes, aside] : {std::pair{std::size_t{0}, ".damaged"}, {kPageBytes, ".damaged-2"}}) {
    Prefs::SetInt("key", 1);
    Quit();
    const std::string damaged = files::Read(file)->substr(0, soundBytes) + std::string(kPageBytes, 'x');
    files::Write(file, damaged);
    Restart();

    EXPECT_TRUE(Prefs::All().empty());
    EXPECT_EQ(files::Read(file.string() + aside), damaged);
  }
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsReported) {
  // A regular file where the folder should be stops even root, whom missing write rights would
  // not.
  settings.dataDir /= "a-file";
  files::Write(settings.dataDir, "");
  Restart();
  EXPECT_THROW(Prefs::Open(), std::runtime_error);
}

}  // namespace
}  // namespace engine
