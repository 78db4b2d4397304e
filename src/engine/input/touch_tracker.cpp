#include "engine/input/touch_tracker.h"

namespace engine {

void TouchTracker::CancelAll() {
  _pending.clear();
  for (const Touch& touch : _touches) Feed({touch.fingerId, touch.position, {}, TouchPhase::Canceled});
}

void TouchTracker::NextFrame() {
  std::erase_if(_touches, [](const Touch& touch) { return touch.IsLifted(); });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  while (!_pending.empty() && Apply(_pending.front())) _pending.pop_front();
}

bool TouchTracker::Apply(const Touch& event) {
  const auto found = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
  Touch* touch = found == _touches.end() ? nullptr : &*found;
  if (event.phase == TouchPhase::Began) return Begin(event, touch);
  if (!touch || touch->IsLifted()) return true;
  if (!event.IsLifted() && event.position == touch->position) return true;
  if (touch->phase == TouchPhase::Began || (touch->phase == TouchPhase::Moved && event.IsLifted())) return false;

  touch->phase = event.IsLifted() ? event.phase : TouchPhase::Moved;
  touch->deltaPosition += event.position - touch->position;
  touch->position = event.position;
  return true;
}

bool TouchTracker::Begin(const Touch& event, Touch* sameFinger) {
  // A finger that comes down twice has lost its lift on the way.
  if (sameFinger && sameFinger->phase == TouchPhase::Stationary) sameFinger->phase = TouchPhase::Canceled;
  // A press waits for a lift, so that it does not count as a second finger that interrupts the first.
  if (sameFinger || std::ranges::any_of(_touches, &Touch::IsLifted)) return false;
  if (multiTouch || _touches.empty()) _touches.push_back(event);
  return true;
}

}  // namespace engine
