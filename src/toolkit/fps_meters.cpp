/*
 * Turns frame times into a displayed rate for two meters, each of which keeps its own smoothed
 * time between frames.
 */
#include "toolkit/fps_meters.h"

#include <fmt/core.h>

#include "engine/core/scenes.h"
#include "engine/core/time.h"

using namespace engine;

using EngineUtils::FpsStats;
using VantoroUtils::VTToolkitUtilities::AppUtils::Engine::FPSMeter;

namespace {

constexpr float kSmoothing = 0.1f;
constexpr double kDoubleTapSeconds = 0.3;
constexpr int kTargetFrameRate = 60;

// Takes this frame into the smoothed frame time, and returns the rate.
float MeasureRate(float& frameSeconds) {
  // Moves a tenth of the way to the new time. From 0, a first frame of 0.02 s gives 0.002 and so
  // shows about 500, then the reading sinks towards 50.
  frameSeconds = Lerp(frameSeconds, Time::Delta(), kSmoothing);
  return std::ceil(1 / frameSeconds);
}

}  // namespace

void FPSMeter::Restart() {
  // A call 0.3 s or more after the last recorded one only starts a new wait.
  if (Time::Now() - _lastTapTime < kDoubleTapSeconds) {
    Scenes::Load(Scenes::ActiveName());
  } else {
    _lastTapTime = Time::Now();
  }
}

void FPSMeter::Update() { _fps->text = fmt::format("fps: {}", MeasureRate(_deltaTime)); }

void FpsStats::Start() {
  Time::SetTargetFrameRate(kTargetFrameRate);
  GetObject().KeepAcrossScenes();
  GetObject().name = "FPSCanvasDD";
}

void FpsStats::Update() { fpsText->text = fmt::format("FPS: {}", MeasureRate(deltaTime)); }
