#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine {

// The threads that the whole engine shares for work that would hold up a frame.
constexpr int kWorkerThreads = 4;

enum class Delivery {
  // A local load: on the driver's fixed clock its result comes in the next frame, however long the work takes.
  Repeatable,
  WhenReady,
};

// Work of one kind, of which only a few may run at once. The rest of it waits its turn without holding a thread, so
// that other work goes on beside it.
class WorkerLane {
 public:
  constexpr explicit WorkerLane(int mostAtOnce) : mostAtOnce(mostAtOnce) {}
  // A lane is known by its address, so a copy would be another lane with places of its own.
  WorkerLane(const WorkerLane&) = delete;
  WorkerLane& operator=(const WorkerLane&) = delete;

  const int mostAtOnce;
};

// Runs `work` on one of the shared threads, in the order given, and then `done` on the main thread, early in a frame.
// The work must not touch the engine or the scene; it hands over its result through shared state. Shutting down
// waits for the work that has begun and drops the rest, whose `done` would not run anyway.
void RunOnWorker(std::function<void()> work, Callback<> done, Delivery delivery = Delivery::Repeatable,
                 const WorkerLane* lane = nullptr);
// The same for work that leaves its result where its caller will look.
void RunOnWorker(std::function<void()> work);

}  // namespace engine
