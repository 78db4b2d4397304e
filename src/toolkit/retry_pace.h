#pragma once

#include "engine/core/task.h"

namespace EngineUtils {

// The waits between the tries of a request to a service: each twice the one before, up to ten minutes, so that a server
// that is down is not hammered by its players. A success starts again from the first wait. Game time.
class RetryPace {
 public:
  static constexpr float kFirstSeconds = 2;
  static constexpr float kLongestSeconds = 10 * 60;

  explicit RetryPace(float firstSeconds = kFirstSeconds) : _firstSeconds(firstSeconds), _nextSeconds(firstSeconds) {}

  // The wait before the next try; the one after it is longer.
  engine::Wait NextWait();
  void Succeeded() { _nextSeconds = _firstSeconds; }

 private:
  float _firstSeconds;
  float _nextSeconds;
};

}  // namespace EngineUtils
