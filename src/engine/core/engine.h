#pragma once

#include <functional>

#include "engine/core/settings.h"

namespace engine {

// One run of the engine; one exists at a time. Destroying it quits the app and resets all process-wide state.
class Engine {
 public:
  explicit Engine(const Settings& settings);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs one frame. `draw`, if given, is called at the moment the frame is ready to be shown.
  void Step(double seconds, const std::function<void()>& draw = {});
  // Sends the app to the background or brings it back.
  void SetPaused(bool paused);
};

}  // namespace engine
