/*
 * Checks what happens to references, coroutines, event handlers and worker results when their
 * owner is disabled, destroyed or swept away by a restart. A small component counts its ticks and
 * notes when a task reaches its end, and the tests step frames and compare the counts. Destruction
 * takes effect at the end of a frame, so most checks depend on exactly how many steps came before.
 */
#include <gmock/gmock.h>

#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "engine/core/workers.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Worker : Component {
  int ticks = 0;
  bool finished = false;

  // Counts once when started and once more in each frame after that. It has no end of its own, so
  // something outside must stop it.
  Task Tick(int* counter) {
    while (true) {
      ++*counter;
      co_await NextFrame();
    }
  }
  Task AwaitOther(Ref<Worker> other) {
    // The task belongs to the other component but counts into this one, which keeps the number
    // readable after the other is gone.
    co_await other->Tick(&ticks);
    finished = true;
  }
  Task StopSelf() {
    co_await NextFrame();
    StopAllRoutines();
    // Stopping takes hold at the next co_await, so this line still runs and the last one does not.
    ++ticks;
    co_await NextFrame();
    finished = true;
  }
  Task Fail() {
    co_await NextFrame();
    // Using an empty reference throws, and that is the failure wanted here.
    Ref<Worker>()->ticks = 1;
  }
  Task AwaitFailure() {
    co_await Fail();
    finished = true;
  }
  Task Sleep(float seconds) {
    co_await Seconds(seconds);
    finished = true;
  }
  void Count() { ++ticks; }
};

Worker& NewWorker() { return Object::Create("worker").Add<Worker>(); }

using Lifetime = EngineTest;

TEST_F(Lifetime, ARefGoesNullAtTheEndOfTheFrameAndThenThrows) {
  const Ref<Worker> worker = Object::Create("parent").AddChild("child").Add<Worker>();
  worker->GetObject().Parent()->Destroy();
  worker->GetObject().Destroy();
  // Three overlapping requests, for the parent, the child and the component, must end in a single
  // destruction.
  worker->Destroy();
  EXPECT_TRUE(worker);
  Step();
  EXPECT_FALSE(worker);
  EXPECT_THROW(worker->Count(), std::logic_error);
}

TEST_F(Lifetime, ARoutineStopsWithDeactivationAndATaskOnlyWithItsOwner) {
  Worker& worker = NewWorker();
  int routineTicks = 0, taskTicks = 0;
  worker.StartRoutine(worker.Tick(&routineTicks));
  worker.StartTask(worker.Tick(&taskTicks));
  worker.enabled = false;
  Step();
  // Active again for a moment, the object does not get its stopped routine back.
  worker.GetObject().SetActive(false).SetActive(true).SetActive(false);
  Step();
  worker.Destroy();
  Step(5);
  // One tick at the start and one in the first step, since disabling the component does not stop a
  // routine. The task ticks on in the second step and once more in the frame whose end destroys
  // the worker: 4.
  EXPECT_EQ(routineTicks, 2);
  EXPECT_EQ(taskTicks, 4);
  EXPECT_EQ(Service<Scheduler>().Count(), 0);
}

TEST_F(Lifetime, ANestedTaskEndsWithItsComponentAndItsCallerGoesOn) {
  Worker& caller = NewWorker();
  Worker& callee = NewWorker();
  caller.StartTask(caller.AwaitOther(callee));
  callee.GetObject().Destroy();
  Step(3);
  EXPECT_TRUE(caller.finished);
  // One tick at the start and one in the frame at whose end the callee goes.
  EXPECT_EQ(caller.ticks, 2);
}

TEST_F(Lifetime, ARoutineMayStopItself) {
  Worker& worker = NewWorker();
  const Routine routine = worker.StartRoutine(worker.StopSelf());
  Step(4);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(worker.ticks, 1);
  EXPECT_FALSE(worker.finished);
}

TEST_F(Lifetime, AnExceptionEndsTheWholeChainAndIsCountedOnce) {
  Worker& worker = NewWorker();
  worker.StartTask(worker.AwaitFailure());
  Step(3);
  expectedFaults = 1;
  EXPECT_FALSE(worker.finished);
  // The exception passes through two tasks, yet it is logged once.
  EXPECT_EQ(Logged("worker (Worker)"), 1);
}

TEST_F(Lifetime, AWaitLastsItsExactNumberOfFrames) {
  Worker& worker = NewWorker();
  worker.StartRoutine(worker.Sleep(0.5f));
  // Half a second is 30 frames here, so after 29 the wait must still hold.
  Step(29);
  EXPECT_FALSE(worker.finished);
  Step();
  EXPECT_TRUE(worker.finished);
}

TEST_F(Lifetime, AnEventSkipsDeadOwnersAndSurvivesItsOwnHandlers) {
  Worker& living = NewWorker();
  Worker& dying = NewWorker();
  auto event = std::make_unique<Event<>>();
  event->Add(dying, &Worker::Count);
  // The event is destroyed in the middle of its own raise, and the handler after this one still
  // has to run.
  event->Add(living, [&] { event.reset(); });
  event->Add(living, &Worker::Count);
  event->Add(living, &Worker::Count);
  event->Remove(living, &Worker::Count);
  dying.Destroy();
  Step();
  (*event)();
  // Added twice and removed once leaves one call; the dead owner's handler is skipped.
  EXPECT_EQ(living.ticks, 1);
}

TEST_F(Lifetime, AHandlerRemovedDuringARaiseIsSkippedAndOneAddedWaitsForTheNext) {
  Worker& worker = NewWorker();
  Event<> event;
  // Swaps the counter for a new registration while the event is being raised: the old one no
  // longer runs and the new one not yet, so the count stays 0.
  event.Add(worker, [&] {
    event.Remove(worker, &Worker::Count);
    event.Add(worker, &Worker::Count);
  });
  event.Add(worker, &Worker::Count);
  event();
  EXPECT_EQ(worker.ticks, 0);
  // Also takes away the swapping handler, which would otherwise interfere again.
  event.RemoveAll(worker);
  event.Add(worker, &Worker::Count);
  event();
  EXPECT_EQ(worker.ticks, 1);
}

TEST_F(Lifetime, AWorkersResultReachesOnlyALivingOwner) {
  Worker& living = NewWorker();
  std::vector<int> results;
  {
    // Dies at the closing brace, before the step that delivers results.
    const Tracked gone;
    RunOnWorker([] {}, {gone, [&] { results.push_back(1); }});
  }
  RunOnWorker([] {}, {living, [&] { results.push_back(2); }});
  Step();
  EXPECT_THAT(results, ElementsAre(2));
}

TEST_F(Lifetime, ProcessWideStateIsResetByARestart) {
  static RunScoped<int> value{7};
  value = 8;
  const Ref<Worker> worker = NewWorker();
  // Keeps the object through scene loads, but not through a restart.
  worker->GetObject().KeepAcrossScenes();
  Restart();
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(worker);
}

}  // namespace
