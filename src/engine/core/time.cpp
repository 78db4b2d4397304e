/*
 * Keeps the game clock and the real clock, which Advance moves together, so readers between two
 * calls of it see the same time.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/service.h"

namespace engine {
namespace {

constexpr double kLongestStep = 1.0 / 3;

struct Clock {
  double now = 0, delta = 0, realNow = 0, realDelta = 0;
  int64_t frame = 0;
  float scale = 1;
  int targetFrameRate = 60;
};

RunScoped<Clock> state;

}  // namespace

double Time::Now() { return state->now; }
float Time::Delta() { return float(state->delta); }
double Time::RealNow() { return state->realNow; }
float Time::RealDelta() { return float(state->realDelta); }
int64_t Time::Frame() { return state->frame; }
float Time::Scale() { return state->scale; }
void Time::SetScale(float scale) { state->scale = scale; }
int Time::TargetFrameRate() { return state->targetFrameRate; }
// Zero and negative rates become 1.
void Time::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = std::max(framesPerSecond, 1); }

void Time::Advance(double realSeconds) {
  ++state->frame;
  state->realDelta = realSeconds;
  state->realNow += realSeconds;
  // The cap comes before the scale: a step of 2 seconds at scale 0.5 adds 1/6 to game time and 2
  // to real time.
  state->delta = std::min(realSeconds, kLongestStep) * state->scale;
  state->now += state->delta;
}

}  // namespace engine
