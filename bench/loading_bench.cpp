// What opening a scene costs in time, and what it leaves behind.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "content/bundle_content_manager.h"
#include "content/bundle_names.h"
#include "engine/bundle/bundle.h"
#include "engine/core/scenes.h"
#include "gameplay/level_packs.h"
#include "harness/figures.h"
#include "harness/levels.h"
#include "harness/timed_game.h"
#include "support/level_player.h"
#include "support/loopback_server.h"

using namespace engine;

namespace {

// From the main menu until the scene's first frame is in the window, with its pictures decoded and uploaded.
std::vector<double> MillisecondsToOpen(const std::vector<std::string>& scenes) {
  TimedGame game(kMenu, TimedGame::Output::Window);
  std::vector<double> milliseconds;
  for (const std::string& scene : scenes) {
    const Stopwatch watch;
    Open(game, scene);
    milliseconds.push_back(watch.Milliseconds());
    Open(game, kMenu);
  }
  return milliseconds;
}

void LevelReady(benchmark::State& state) {
  for (auto _ : state)
    ReportAtMost("level ready, at p95 of all", Percentile(MillisecondsToOpen(AllLevels()), 95), 60, "ms");
}
BENCHMARK(LevelReady)->Iterations(1);

constexpr std::string_view kDownloadedPack = "space";
constexpr int kDownloadedRounds = 3;
// The queue, the storage check's question to the CDN and the check of the cached file take some frames more than the
// opening of a built-in level.
constexpr double kDownloadedReadyMilliseconds = 150;

std::vector<std::string> PacksBut(std::string_view left) {
  std::vector<std::string> packs(kLevelPacks.begin(), kLevelPacks.end());
  std::erase(packs, left);
  return packs;
}

// As a level button asks for a level that is not built in, and then opens its scene.
void FetchAndOpen(TimedGame& game, const std::string& level) {
  BundleContentManager& content = *BundleContentManager::Instance;
  const auto open = [](Ref<Bundle> bundle) { Scenes::Load(bundle->ScenePaths().front()); };
  const auto fail = [level] { throw std::runtime_error(level + " did not load"); };
  content.AddBundleInFrontOfQueee(BundleKeyOf(level), CacheNameOf(level), nullptr, {content, open}, {content, fail});
  game.Reach(level);
}

// From the request for a level that was downloaded before, and is read from the cache, until its first frame is in
// the window, with its pictures decoded and uploaded.
void DownloadedLevelReady(benchmark::State& state) {
  LoopbackServer server;
  server.ServeFolder("/", std::filesystem::weakly_canonical(Settings::OfBuild().resourceDir / "../../site"));
  std::vector<std::string> levels;
  for (int number = 1; number <= kLevelsPerPack; ++number)
    levels.push_back(LevelName{std::string(kDownloadedPack), number}.SceneName());
  for (auto _ : state) {
    TimedGame game(kMenu, TimedGame::Output::Window, server.Url(), PacksBut(kDownloadedPack));
    // Downloads each into the cache.
    for (const std::string& level : levels) FetchAndOpen(game, level);
    std::vector<double> milliseconds;
    for (int round = 0; round < kDownloadedRounds; ++round) {
      for (const std::string& level : levels) {
        Open(game, kMenu);
        Bundle::UnloadAll();
        const Stopwatch watch;
        FetchAndOpen(game, level);
        milliseconds.push_back(watch.Milliseconds());
      }
    }
    ReportAtMost("downloaded level ready, at p95", Percentile(milliseconds, 95), kDownloadedReadyMilliseconds, "ms");
  }
}
BENCHMARK(DownloadedLevelReady)->Iterations(1);

void GalleryReady(benchmark::State& state) {
  const std::vector<std::string> visits(21, "Gallery");
  for (auto _ : state) ReportAtMost("gallery ready", Median(MillisecondsToOpen(visits)), 100, "ms");
}
BENCHMARK(GalleryReady)->Iterations(1);

double MebibytesAfterPlaying(TimedGame& game, const std::string& level) {
  Open(game, level);
  LevelPlayer([&] { game.Step(); }).PlayToPopup();
  game.TakeFrames();
  // What is in use, because growth could hide in the resident memory that earlier benchmarks have freed.
  const auto heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// The first level is played again at the end, because levels differ in what they need.
void MemoryOverAllLevels(benchmark::State& state) {
  const std::vector<std::string> levels = AllLevels();
  for (auto _ : state) {
    TimedGame game(kMenu);
    const double first = MebibytesAfterPlaying(game, levels.front());
    for (size_t i = 1; i < levels.size(); ++i) MebibytesAfterPlaying(game, levels[i]);
    ReportAtMost("memory gained over all levels", MebibytesAfterPlaying(game, levels.front()) - first, 5, "MiB");
  }
}
BENCHMARK(MemoryOverAllLevels)->Iterations(1);

}  // namespace
