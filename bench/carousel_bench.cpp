#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/input_queue.h"
#include "engine/render/visuals.h"
#include "scenes/catalog.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
// The intro, and the menu's entrance.
constexpr int kFramesToMenu = 600;

Settings HeadlessSettings(const TempDir& data, int width) {
  Settings settings = Settings::OfBuild();
  settings.dataDir = data.Path();
  settings.headless = true;
  settings.services.clear();
  settings.width = width;
  settings.height = 1080;
  return settings;
}

// To and fro across most of the screen.
Vec2 FingerAt(size_t frame) { return Screen::Size() * Vec2(0.5f + 0.45f * std::sin(float(frame) / 25), 0.5f); }

double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() * 99 / 100];
}

// A frame's work, short of rasterising, while a finger drags the main menu. The argument is the screen's width.
// The budget is 0.5 ms at the 99th percentile, and 40 draw calls.
void CarouselDrag(benchmark::State& state) {
  const TempDir data;
  Engine app(HeadlessSettings(data, int(state.range(0))));
  LaunchGame();
  for (int i = 0; i < kFramesToMenu; ++i) app.Step(kFrame);
  if (Scenes::ActiveName() != "MainMenu_Remaster") return state.SkipWithError("the menu did not open");

  DrawList list;
  std::vector<double> milliseconds;
  size_t drawCalls = 0;
  InputQueue::Touch(0, TouchPhase::Began, FingerAt(0));
  for (auto _ : state) {
    InputQueue::Touch(0, TouchPhase::Moved, FingerAt(milliseconds.size()));
    const auto start = std::chrono::steady_clock::now();
    app.Step(kFrame, [&] { PaintScene(list); });
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    drawCalls = std::max(drawCalls, list.batches.size());
  }
  state.counters["p99_ms"] = Percentile99(milliseconds);
  state.counters["draw_calls"] = double(drawCalls);
}
BENCHMARK(CarouselDrag)->Arg(1440)->Arg(1920)->Arg(2520)->Iterations(5000)->Unit(benchmark::kMillisecond);

}  // namespace
