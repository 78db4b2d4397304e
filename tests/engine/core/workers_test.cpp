#include <atomic>
#include <latch>

#include "engine/core/workers.h"
#include "support/engine_test.h"
#include "support/thread_count.h"

using namespace engine;
using WorkersTest = EngineTest;

namespace {

constexpr int kJobs = 100;

// A lane full of work that waits takes none of the threads that other work needs, and each job waits for its place.
TEST_F(WorkersTest, AFullLaneHoldsOnlyItsPlacesAndLetsOtherWorkPass) {
  const Tracked owner;
  const WorkerLane lane{3};
  const int threadsBefore = ThreadCount();
  std::latch held(1);
  std::atomic<int> begun = 0;
  int delivered = 0;
  const auto waitForRelease = [&] {
    ++begun;
    held.wait();
  };
  for (int i = 0; i < kJobs; ++i)
    RunOnWorker(waitForRelease, {owner, [&] { ++delivered; }}, Delivery::WhenReady, &lane);
  std::atomic<bool> passed = false;
  RunOnWorker([&] { passed = true; });
  const bool otherWorkPassed = AwaitNetwork([&] { return passed.load(); });
  // The lane was full when the other work was taken, but its last job may not have begun yet.
  const bool lanePlacesBegun = AwaitNetwork([&] { return begun >= lane.mostAtOnce; });
  const int threadsWhileHeld = ThreadCount();
  const int begunWhileHeld = begun;
  held.count_down();

  EXPECT_TRUE(otherWorkPassed);
  EXPECT_TRUE(lanePlacesBegun);
  EXPECT_LE(threadsWhileHeld - threadsBefore, kWorkerThreads);
  EXPECT_EQ(begunWhileHeld, lane.mostAtOnce);
  EXPECT_TRUE(AwaitNetwork([&] { return delivered == kJobs; }));
}

}  // namespace
