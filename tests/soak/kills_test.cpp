// Each life of the game is a forked process that ends in SIGKILL, and the next one checks what it left behind. The
// parent starts no engine and no server, because a fork does not carry threads along.

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <random>
#include <thread>

#include "content/bundle_names.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/store/atomic_file.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "gameplay/level_packs.h"
#include "soak_fixture.h"
#include "support/level_player.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What a life is busy with when it is killed. Surviving is the exception: it runs to its end and
// reports by its exit status.
enum class Doing { Playing, Downloading, Starting, Surviving };

constexpr int kFramesOfTwoLevels = 3000;
constexpr int kLongestStartMicroseconds = 200'000;
// The kill comes up to 3 ms after the awaited progress, so that it can land in the middle of a
// write.
constexpr int kLongestWriteMicroseconds = 3000;

// Shared by all the processes.
struct Diary {
  // Frames played or bundles asked for in this life.
  std::atomic<int> progress;
  // Never reset, unlike progress, so each life knows what all the earlier ones finished.
  std::atomic<int> levelsFinished;
};

// Counts from 0 across the packs and wraps round after the last: n = kLevelsPerPack gives level 1
// of the second pack.
std::string NthLevel(int n) {
  const std::string pack(kLevelPacks[size_t(n / kLevelsPerPack) % std::size(kLevelPacks)]);
  return LevelName{pack, n % kLevelsPerPack + 1}.SceneName();
}

int CountFiles(const fs::path& folder, std::string_view extension) {
  const auto matches = [&](const fs::directory_entry& entry) { return entry.path().extension() == extension; };
  return int(std::ranges::count_if(fs::recursive_directory_iterator(folder), matches));
}

class Life : public SoakTest {
 public:
  Life(const fs::path& data, Diary& diary) : _diary(diary) { settings.dataDir = data; }

  void Live(Doing doing) {
    if (doing == Doing::Playing) settings.builtIn = Settings::OfBuild().builtIn;
    OpenMenu();
    // Comes after the start, which has to have cleared away the temporary files that a kill can
    // leave, and before this life adds anything of its own.
    CheckInheritance();
    if (HasFailure()) return;
    if (doing == Doing::Playing) return Play();
    Download();
    if (doing == Doing::Surviving) return PlayDownloadedLevel();
    // Meets any progress the parent may be waiting for, even if fewer bundles were requested in
    // this life. The loop below then idles until the kill.
    _diary.progress = kLevelsPerPack;
    while (!HasFailure()) Step();
  }

 private:
  // Life is created directly and not run by GoogleTest, but the base class demands a body.
  void TestBody() override {}

  void CheckInheritance() {
    for (int n = 0; n < _diary.levelsFinished; ++n) EXPECT_EQ(Prefs::GetInt(NthLevel(n)), 1) << NthLevel(n);
    EXPECT_EQ(CountFiles(settings.dataDir, AtomicFile::kTemporaryExtension), 0);
    EXPECT_EQ(CountFiles(settings.dataDir, ".damaged"), 0);
    EXPECT_EQ(log::FaultCount(), 0);
    for (const std::string& level : LevelNamesOf(Pack::Sweets)) {
      const auto file = BundleCache::Find({CacheNameOf(level)});
      // A level may be absent from the cache, but one that is found has to match the server's file
      // byte for byte.
      EXPECT_TRUE(!file || files::Read(*file) == SiteFile(BundleKeyOf(level))) << level << " is not whole";
    }
  }

  void Play() {
    LevelPlayer player([this] { Step(), ++_diary.progress; });
    Start(NthLevel(_diary.levelsFinished));
    while (true) {
      player.PlayToPopup();
      // Counted once the popup is up. From here on the next life expects the level in the
      // preferences, so it has to be stored by then.
      const std::string next = NthLevel(++_diary.levelsFinished);
      Tap(Named("next"));
      if (!Reach(next, 5)) Start(next);
    }
  }

  // Goes on where the last life stopped.
  void Download() {
    // With the whole pack cached there would be nothing left to interrupt, so it is fetched
    // afresh. A partly filled cache is kept.
    if (CachedLevels(Pack::Sweets) == kLevelsPerPack) {
      BundleCache::Clear();
      OpenMenu();
    }
    TapCard("sweets");
    ASSERT_TRUE(AwaitNetwork([this] {
      _diary.progress = Downloads(".bundle");
      return CachedLevels(Pack::Sweets) == kLevelsPerPack;
    }));
  }

  void PlayDownloadedLevel() {
    OpenMenu();
    TapCard("sweets");
    ASSERT_TRUE(Reach("Gallery"));
    TapLevel("sweets", 1);
    ASSERT_TRUE(Reach("sweets-level-1"));
    LevelPlayer(*app).PlayToPopup();
    Quit();
  }

  Diary& _diary;
};

class Kills : public testing::Test {
 protected:
  ~Kills() override { munmap(&diary, sizeof(Diary)); }

  pid_t Spawn(Doing doing) {
    diary.progress = 0;
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(stdout);
    if (const pid_t child = fork()) return child;
    // A killed life cannot tidy up after itself.
    setenv("TMPDIR", _folder.Path().c_str(), 1);
    EXPECT_NO_THROW(Life(Data(), diary).Live(doing));
    std::fflush(stdout);
    // Leaves without running the exit handlers and static destructors copied from the parent,
    // which is why the output is flushed by hand. A failed check gives status 1.
    _exit(HasFailure());
  }

  // Gives the wait status, which tells of another end if the life did not last that long.
  int KillAt(pid_t child, int progress, int microsecondsLater) {
    int status = 0;
    // Polls without blocking, because a life that ended early would never reach the progress and
    // the parent would wait for ever.
    while (diary.progress < progress) {
      if (waitpid(child, &status, WNOHANG) == child) return status;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microsecondsLater));
    // If the life has ended during the sleep, it has not been reaped yet, so its number cannot
    // belong to another process, and waitpid still gives its own status.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return status;
  }

  int KillWhile(Doing doing) {
    const pid_t child = Spawn(doing);
    // Progress 0 is met at once, so the delay alone, up to 200 ms, decides where the start is cut.
    if (doing == Doing::Starting) return KillAt(child, 0, UpTo(kLongestStartMicroseconds));
    const int progress = UpTo(doing == Doing::Playing ? kFramesOfTwoLevels : kLevelsPerPack);
    return KillAt(child, progress, UpTo(kLongestWriteMicroseconds));
  }

  fs::path Data() const { return _folder.Path() / "data"; }
  int UpTo(int most) { return std::uniform_int_distribution(1, most)(_random); }

  // Mapped as shared before any fork, so that the parent sees a child's counts and they outlast
  // its death.
  Diary& diary = *new (mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Diary{};

 private:
  TempDir _folder;
  std::mt19937 _random{unsigned(FromEnvironment("VANTORO_MASH_SEED", 1))};
};

TEST_F(Kills, LoseNoFinishedLevelAndTheNextStartWorks) {
  constexpr Doing kTurns[] = {Doing::Starting, Doing::Playing, Doing::Downloading, Doing::Playing, Doing::Downloading};
  create_directory(Data());
  int partialFiles = 0;
  for (int life = 0; life < FromEnvironment("VANTORO_KILLS", 5); ++life) {
    const int status = KillWhile(kTurns[size_t(life) % std::size(kTurns)]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "life " << life << " ended by itself";
    // Has to be counted before the next life starts and removes them.
    partialFiles += CountFiles(Data(), AtomicFile::kTemporaryExtension);
  }
  int status = 0;
  waitpid(Spawn(Doing::Surviving), &status, 0);
  // 0 means a normal exit with no failed check; a crash would give another status.
  EXPECT_EQ(status, 0);
  fmt::print("{} levels finished, {} files cut off by a kill\n", diary.levelsFinished.load(), partialFiles);
}

}  // namespace
