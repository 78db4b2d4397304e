#pragma once

#include <deque>

#include "engine/input/input.h"

namespace engine {

// Turns finger events, which come at any rate, into one record per finger and frame.
class TouchTracker {
 public:
  bool multiTouch = true;

  void Feed(const Touch& event) { _pending.push_back(event); }
  void CancelAll();
  void NextFrame();
  const std::vector<Touch>& Touches() const { return _touches; }

 private:
  // Each gives false when the event has to wait for the next frame.
  bool Apply(const Touch& event);
  bool Begin(const Touch& event, Touch* sameFinger);

  std::deque<Touch> _pending;
  std::vector<Touch> _touches;
};

}  // namespace engine
