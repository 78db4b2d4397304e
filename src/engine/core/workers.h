#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine {

enum class Delivery {
  // A local load: on the driver's fixed clock its result comes in the next frame, however long the work takes.
  Repeatable,
  WhenReady,
};

// Runs `work` on another thread and then `done` on the main thread, early in a frame. The work must not touch the
// engine or the scene; it hands over its result through shared state. Shutting down waits for it.
void RunOnWorker(std::function<void()> work, Callback<> done, Delivery delivery = Delivery::Repeatable);

}  // namespace engine
