#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/input/input_queue.h"
#include "engine/render/image.h"
#include "engine/render/visuals.h"
#include "menu/gallery/gallery_view.h"
#include "scenes/catalog.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
// The intro, and the scene's entrance.
constexpr int kFramesToScene = 600;

Settings HeadlessSettings(const TempDir& data, int width, const std::string& scene) {
  Settings settings = Settings::OfBuild();
  settings.dataDir = data.Path();
  settings.headless = true;
  settings.services.clear();
  settings.scene = scene;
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

bool StartIn(Engine& app, const std::string& scene) {
  LaunchGame();
  for (int i = 0; i < kFramesToScene; ++i) app.Step(kFrame);
  return Scenes::ActiveName() == scene;
}

// A frame's work, short of rasterising, while a finger drags the scene's carousel. The argument is the screen's width.
// The main menu's budget is 0.5 ms at the 99th percentile, and 40 draw calls.
void CarouselDrag(benchmark::State& state, const std::string& scene) {
  const TempDir data;
  Engine app(HeadlessSettings(data, int(state.range(0)), scene));
  if (!StartIn(app, scene)) return state.SkipWithError("the scene did not open");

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

void OnEveryScreen(benchmark::internal::Benchmark* run) {
  run->Arg(1440)->Arg(1920)->Arg(2520)->Iterations(5000)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(CarouselDrag, menu, "MainMenu_Remaster")->Apply(OnEveryScreen);
BENCHMARK_CAPTURE(CarouselDrag, gallery, "Gallery")->Apply(OnEveryScreen);

void DecodePictures(const Object& root) {
  for (const Image* image : root.FindAllInChildren<Image>()) {
    if (image->sprite) image->sprite.texture->Pixels();
  }
}

// From the main menu to the gallery's first frame, with the pictures of the opening page and its scenery decoded one
// after another. (A window decodes all pages' pictures on workers.) The budget is 100 ms.
void GalleryReady(benchmark::State& state) {
  const TempDir data;
  Engine app(HeadlessSettings(data, 1920, "MainMenu_Remaster"));
  if (!StartIn(app, "MainMenu_Remaster")) return state.SkipWithError("the menu did not open");

  DrawList list;
  for (auto _ : state) {
    Scenes::Load("Gallery");
    app.Step(kFrame, [&] { PaintScene(list); });
    const Ref<Object> page = GalleryView::Instance->GetCurrentObjectInCenter();
    DecodePictures(*page);
    DecodePictures(BackgroundOfPage(*page).GetObject());

    state.PauseTiming();
    Scenes::Load("MainMenu_Remaster");
    app.Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(GalleryReady)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
