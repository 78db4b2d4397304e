/*
 * Runs the engine at a fixed 1/60 s per step and records how long each step took and the most
 * batches one drew. Playing, sweeping and waiting for a scene all go through Step, which hands the
 * engine the painting as part of the timed span and, without a window, decodes the drawn pictures
 * after it. The constructor drops its own frames, so the first TakeFrames of a caller holds only
 * later ones.
 */
#include "timed_game.h"

#include <numeric>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/input/input_queue.h"
#include "engine/render/display.h"
#include "engine/render/visuals.h"
#include "figures.h"
#include "scenes/catalog.h"
#include "support/test_settings.h"

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kWorkBudgetMilliseconds = 0.5;
constexpr int kEntranceFrames = 90;
// A minute of game time, 3600 / 60.
constexpr int kMostFramesToScene = 3600;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

Settings SettingsFor(const TempDir& data, const std::string& scene, bool headless, const std::string& services,
                     std::optional<std::vector<std::string>> builtIn) {
  Settings settings = TestSettings(data.Path());
  settings.services = services;
  // An empty list differs from none: it leaves no pack built in.
  if (builtIn) settings.builtIn = std::move(*builtIn);
  settings.headless = headless;
  settings.scene = scene;
  settings.width = kWidth;
  settings.height = kHeight;
  return settings;
}

// From 5% to 95% of the width at mid height; a round trip takes about 157 frames (2 pi * 25).
Vec2 SweepPoint(int frame) { return Screen::Size() * Vec2(0.5f + 0.45f * std::sin(float(frame) / 25), 0.5f); }

}  // namespace

double TimedGame::Frames::PerSecond() const {
  // 120 frames that took 2000 ms in all give 60.
  return 1000 * double(milliseconds.size()) / std::reduce(milliseconds.begin(), milliseconds.end());
}

void TimedGame::Frames::ReportWork(const std::string& what, int drawCallBudget) const {
  ReportAtMost(what + ": frame work at p99", Percentile(milliseconds, 99), kWorkBudgetMilliseconds, "ms");
  ReportAtMost(what + ": draw calls", double(mostDrawCalls), drawCallBudget);
}

// `_data` is declared before `_app`, so the directory exists before the settings name it and
// outlives the engine.
TimedGame::TimedGame(const std::string& scene, Output output, const std::string& services,
                     std::optional<std::vector<std::string>> builtIn)
    : _output(output), _app(SettingsFor(_data, scene, output == Output::DrawList, services, std::move(builtIn))) {
  LaunchGame();
  Reach(scene);
  if (scene != Scenes::Names().front()) Step(kEntranceFrames);
  TakeFrames();
}

void TimedGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    const double start = Milliseconds();
    _app.Step(kFrameSeconds, [this] { Draw(); });
    _frames.milliseconds.push_back(Milliseconds() - start);
    _frames.mostDrawCalls = std::max(_frames.mostDrawCalls, _list.batches.size());
    if (_output == Output::DrawList) DecodeDrawnPictures();
  }
}

// Without a window this thread does all the work, and its own clock leaves out what other programs take of the core.
double TimedGame::Milliseconds() const {
  timespec now{};
  clock_gettime(_output == Output::Window ? CLOCK_MONOTONIC : CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void TimedGame::Sweep(int frames) {
  // Sweep(120) takes 121 steps: one Began, 119 Moved and one Ended.
  for (int frame = 0; frame <= frames; ++frame) {
    const TouchPhase phase = frame == 0 ? TouchPhase::Began : frame < frames ? TouchPhase::Moved : TouchPhase::Ended;
    InputQueue::Touch(0, phase, SweepPoint(frame));
    Step();
  }
}

void TimedGame::Reach(std::string_view scene) {
  // Takes no step when the scene is already active.
  for (int frame = 0; Scenes::ActiveName() != scene; ++frame) {
    if (frame == kMostFramesToScene) throw std::runtime_error(std::string(scene) + " did not open");
    Step();
  }
}

// As a window's workers would have, outside the frame.
void TimedGame::DecodeDrawnPictures() {
  for (const auto& texture : std::exchange(_drawnPictures, {})) texture->Pixels();
}

void TimedGame::Draw() {
  PaintScene(_list);
  if (_output == Output::Window) return Service<Display>().Present(_list);
  for (const DrawList::Batch& batch : _list.batches) {
    // Shared ownership keeps the texture alive until it is decoded after the step, even if the
    // scene lets go of it.
    if (batch.texture) _drawnPictures.push_back(batch.texture->shared_from_this());
  }
}
