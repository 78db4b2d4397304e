/*
 * Runs one engine for a test and moves its clock by hand, frame by frame. Restart ends the run
 * before, builds the app from the current settings and hands over to Launch; Quit compares the
 * logged faults with the announced ones. Waiting is bounded by game time or, for work on other
 * threads, by real seconds. Log lines are gathered under a lock and outlive a restart.
 */
#include "support/engine_test.h"

#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "support/test_settings.h"

using namespace engine;
using namespace std::chrono_literals;

EngineTest::EngineTest() : settings(TestSettings(dataDir.Path())) {
  log::SetListener([this](log::Level level, std::string_view line) {
    const std::scoped_lock lock(_logLock);
    _log.emplace_back(line);
    if (level != log::Level::Info) _complaints.emplace_back(line);
  });
}

EngineTest::~EngineTest() {
  // The app goes first, so that what it logs while closing still reaches this object; the listener
  // holds `this` and must be gone before the members are.
  app.reset();
  log::SetListener({});
}

void EngineTest::Restart() {
  Quit();
  app.emplace(settings);
  Launch();
}

void EngineTest::Quit() {
  // The exchange sets the announcement back to 0, so each run has to announce its own faults.
  if (app) EXPECT_EQ(log::FaultCount(), std::exchange(expectedFaults, 0)) << "faults in this run";
  app.reset();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) app->Step(kFrame);
}

void EngineTest::StepSeconds(float seconds) { Step(int(std::lround(seconds * kFramesPerSecond))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = int(seconds * kFramesPerSecond); frames > 0; --frames) {
    if (condition()) return true;
    Step();
  }
  // Looks once more, since the last frame may have brought it about.
  return condition();
}

bool EngineTest::AwaitNetwork(const std::function<bool()>& condition) { return AwaitInRealTime(condition, kFrame); }

bool EngineTest::AwaitNetworkWithClockStill(const std::function<bool()>& condition) {
  return AwaitInRealTime(condition, 0);
}

bool EngineTest::AwaitInRealTime(const std::function<bool()>& condition, double secondsPerFrame) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
    app->Step(secondsPerFrame);
  }
  return true;
}

std::vector<double> EngineTest::TimesOfCounts(const std::function<int()>& count, const std::function<bool()>& settled,
                                              float seconds) {
  std::vector<double> times;
  for (const double start = Time::Now();; Step()) {
    if (!AwaitNetworkWithClockStill(settled)) {
      ADD_FAILURE() << "the network did not settle " << Time::Now() - start << " s in";
      return times;
    }
    // What goes on in the frame after an answer goes on at the answer's time too.
    app->Step(0);
    while (count() > int(times.size())) times.push_back(Time::Now() - start);
    if (Time::Now() - start >= seconds) return times;
  }
}

int EngineTest::Logged(std::string_view text) const {
  const std::scoped_lock lock(_logLock);
  return int(std::ranges::count_if(_log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> EngineTest::Complaints() const {
  const std::scoped_lock lock(_logLock);
  return _complaints;
}
