// The real program in a real window, against an empty one.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <thread>

#include "harness/figures.h"
#include "harness/process.h"
#include "support/temp_dir.h"

using namespace std::chrono_literals;

namespace {

// The intro, and the scene's entrance.
constexpr auto kTimeToScene = 10s;
constexpr int kWatchSeconds = 4;

WindowedProcess StartEmptyWindow() { return WindowedProcess({EMPTY_WINDOW_PROGRAM}); }

WindowedProcess StartGame(const TempDir& data, const std::string& scene) {
  return WindowedProcess({GAME_PROGRAM, "--data-dir", data.Path(), "--size", "1920x1080", "--scene", scene});
}

void FirstPicture(benchmark::State& state) {
  const TempDir data;
  std::vector<double> empty, game;
  for (auto _ : state) {
    empty.push_back(StartEmptyWindow().FirstPictureMilliseconds());
    game.push_back(StartGame(data, "MainMenu_Remaster").FirstPictureMilliseconds());
  }
  ReportAtMost(fmt::format("first picture (an empty window: {:.0f} ms)", Median(empty)), Median(game),
               2 * Median(empty), "ms");
}
BENCHMARK(FirstPicture)->Iterations(11);

// Mapped, the game must fit well within a gibibyte, where a limit on address space lets it open its window.
void ReportPeakMemory(const WindowedProcess& game, std::string_view where, double empty) {
  ReportAtMost(fmt::format("peak memory in {}, over an empty window's {:.0f} MiB", where, empty),
               game.PeakMebibytes() - empty, 80, "MiB");
  ReportAtMost(fmt::format("peak address space in {}", where), game.PeakVirtualMebibytes(), 800, "MiB");
}

void PeakMemoryAndMinimised(benchmark::State& state) {
  for (auto _ : state) {
    const double empty = StartEmptyWindow().PeakMebibytes();
    {
      const TempDir data;
      const WindowedProcess gallery = StartGame(data, "Gallery");
      std::this_thread::sleep_for(kTimeToScene);
      ReportPeakMemory(gallery, "the gallery", empty);
    }
    const TempDir data;
    const WindowedProcess game = StartGame(data, "animals-level-1");
    std::this_thread::sleep_for(kTimeToScene);
    ReportPeakMemory(game, "a level", empty);
    game.Minimise();
    std::this_thread::sleep_for(1s);
    ReportAtMost("minimised: share of a core", game.PercentOfCore(kWatchSeconds), 2, "%");
  }
}
BENCHMARK(PeakMemoryAndMinimised)->Iterations(1);

// The parents' area, because on the child's screens the scenery never stops drifting.
void StillScreen(benchmark::State& state) {
  for (auto _ : state) {
    const TempDir data;
    const WindowedProcess game = StartGame(data, "ForParents");
    std::this_thread::sleep_for(kTimeToScene);
    ReportAtMost("still screen: share of a core", game.PercentOfCore(kWatchSeconds), 2, "%");
  }
}
BENCHMARK(StillScreen)->Iterations(1);

}  // namespace
