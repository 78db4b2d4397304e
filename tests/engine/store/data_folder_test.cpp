#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include <gtest/gtest.h>

#include "support/drive_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRefusedBy = "vantoro-drive: ";

// Where the program, started from a folder of its own, keeps its data and what it says when it cannot.
class DataFolder : public testing::Test {
 protected:
  // Runs the program to its end, with no commands; gives its exit code and what it said.
  std::pair<int, std::string> Run(const std::vector<std::string>& options, std::vector<std::string> environment = {}) {
    DriveProcess game(options, {.workingFolder = startedIn.Path(), .environment = std::move(environment)});
    const int status = game.Wait();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, game.Complaints()};
  }

  const TempDir startedIn;
  const TempDir dataDir;
};

fs::path HomeOfUser() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "";
}

// Holds the claim on a data folder as a running copy of the game would.
class Claim {
 public:
  explicit Claim(const fs::path& folder) {
    fs::create_directories(folder);
    _descriptor = open((folder / "lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    flock(_descriptor, LOCK_EX | LOCK_NB);
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;
  ~Claim() { close(_descriptor); }

 private:
  int _descriptor = -1;
};

// The claim of the user's own folder makes the program name the folder it chose, and leaves the data there alone.
TEST_F(DataFolder, WithoutHomeTheUserDatabaseGivesTheFolderAndNothingIsWrittenWhereTheGameStarted) {
  ASSERT_FALSE(HomeOfUser().empty());
  const fs::path expected = HomeOfUser() / ".local/share/vantoro";
  const Claim claim(expected);
  for (const char* home : {"HOME", "HOME=", "HOME=relative"}) {
    const auto [code, said] = Run({}, {home, "XDG_DATA_HOME"});
    EXPECT_EQ(code, 1) << home;
    EXPECT_EQ(said, std::string(kRefusedBy) + "Another copy of the game is using \"" + expected.string() + "\"\n")
        << home;
    EXPECT_TRUE(fs::is_empty(startedIn.Path())) << home;
  }
}

// Started as a user that the user database does not list, as a container may start it. Only root can do that.
[[noreturn]] void RunAsUnlistedUser(uid_t user) {
  const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "vantoro-drive";
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  if (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0) {
    execl(program.c_str(), program.c_str(), nullptr);
  }
  std::_Exit(127);
}

TEST_F(DataFolder, WithNeitherHomeNorAnEntryInTheUserDatabaseTheProgramSaysSoInOneLine) {
  constexpr uid_t kUnlisted = 54321;
  if (geteuid() != 0 || getpwuid(kUnlisted)) GTEST_SKIP() << "cannot start the program as an unlisted user";
  EXPECT_EXIT(RunAsUnlistedUser(kUnlisted), testing::ExitedWithCode(1),
              "^vantoro-drive: There is no home folder to keep the data in: set HOME or give --data-dir\n$");
}

TEST_F(DataFolder, AFolderThatCannotBeMadeIsReportedWithTheSystemsReason) {
  // Unlike a folder without write rights, the kernel's own tree refuses root as well; it does not say "no such file".
  const fs::path folder = "/sys/vantoro";
  const int made = mkdir(folder.c_str(), 0755);
  const int error = errno;
  if (made == 0) rmdir(folder.c_str());
  if (made == 0 || error == ENOENT) GTEST_SKIP() << "/sys takes new folders here";
  const auto [code, said] = Run({}, {"XDG_DATA_HOME=" + folder.parent_path().string()});
  EXPECT_EQ(code, 1);
  EXPECT_EQ(said, std::string(kRefusedBy) + "Cannot make \"" + folder.string() +
                      "\": " + std::generic_category().message(error) + "\n");
}

TEST_F(DataFolder, ALockThatIsNoRegularFileIsRefusedInOneLineAtOnceAndNothingIsMadeOutsideTheFolder) {
  const fs::path lock = dataDir.Path() / "lock";
  const TempDir outside;
  const TempDir elsewhere;
  const fs::path file = elsewhere.Path() / "file";
  std::ofstream(file) << "kept";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a named pipe", [&] { mkfifo(lock.c_str(), 0644); }},
      {"a dangling link", [&] { fs::create_symlink(outside.Path() / "made", lock); }},
      {"a link to a file", [&] { fs::create_symlink(file, lock); }},
      {"a folder", [&] { fs::create_directory(lock); }},
  };
  for (const auto& [name, make] : cases) {
    fs::remove(lock);
    make();
    const auto [code, said] = Run({"--data-dir", dataDir.Path().string()});
    EXPECT_EQ(code, 1) << name;
    EXPECT_EQ(said, std::string(kRefusedBy) + "\"" + lock.string() + "\" is not a regular file\n") << name;
    EXPECT_TRUE(fs::is_empty(outside.Path())) << name;
  }
}

}  // namespace
