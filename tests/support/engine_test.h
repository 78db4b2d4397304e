#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "support/temp_dir.h"

// A headless engine with an empty scene and a data folder of its own. Change `settings` in a fixture's constructor, or
// in a test followed by Restart. A test fails on any fault that it has not announced in `expectedFaults`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  void SetUp() override { Restart(); }
  void TearDown() override { Quit(); }

  // Quits the app if it runs, and starts it again on the same data.
  void Restart();
  void Quit();
  // Runs at the start of every run, before its first frame.
  virtual void Launch() {}

  static constexpr int kFramesPerSecond = 60;
  // The game time of one step.
  static constexpr double kFrame = 1.0 / kFramesPerSecond;

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // False if the condition does not come to hold within that much game time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
  // For what runs in real time, as the network, workers and other programs do: steps for up to 20 real seconds,
  // letting other threads work in between.
  [[nodiscard]] bool AwaitNetwork(const std::function<bool()>& condition);
  // The same with frames that take no game time, for a test of the game's own pace that the server's must not blur.
  [[nodiscard]] bool AwaitNetworkWithClockStill(const std::function<bool()>& condition);
  // Steps through that much game time and gives the game times, from now, at which `count` rose above 0, 1, 2 and so
  // on. After every frame the network is awaited with the clock still until `settled` holds, and one more frame runs
  // on the still clock, so that only the game's own waits take game time.
  std::vector<double> TimesOfCounts(const std::function<int()>& count, const std::function<bool()>& settled,
                                    float seconds);
  // Awaits the network until the request is done, and gives it back.
  template <class Request>
  Request Finished(Request request) {
    EXPECT_TRUE(AwaitNetwork([&] { return request.IsDone(); }));
    return request;
  }

  // How many log lines so far, of any level, contain `text`.
  int Logged(std::string_view text) const;
  // The warnings and errors so far: what a player would see on the console.
  std::vector<std::string> Complaints() const;

  TempDir dataDir;
  engine::Settings settings;
  int expectedFaults = 0;
  std::optional<engine::Engine> app;

 private:
  bool AwaitInRealTime(const std::function<bool()>& condition, double secondsPerFrame);

  mutable std::mutex _logLock;
  std::vector<std::string> _log;
  std::vector<std::string> _complaints;
};
