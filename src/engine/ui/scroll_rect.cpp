/*
 * Scrolls content by drag, wheel and leftover speed. Each new position is checked against Range,
 * and drag and wheel write theirs through MoveTo, which leaves a locked axis alone. While a drag
 * is held, LateUpdate at most measures the speed; after release, Coast turns that speed into a
 * fling or springs the content back to its end. Pressing, wheeling and disabling clear the speed.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/input/dispatch.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kRubberGive = 0.55f;
// Both per second: how fast the spring closes a gap, and how fast the measured speed follows the finger.
constexpr float kSpringRate = 16;
constexpr float kSpeedFollowRate = 25;
constexpr float kRestingSpeed = 5;
constexpr float kRestingGap = 0.1f;
constexpr float kLongestStep = 0.1f;
// A press on content that runs faster than this only stops it.
constexpr float kCatchSpeed = 300;

Vec2 Nearest(const Rect& range, Vec2 position) { return clamp(position, range.min, range.max); }

// Gives less and less, and never more than the size of the view.
Vec2 Rubber(Vec2 pull, Vec2 viewSize) {
  // A small pull moves the content by about 0.55 of its length; in a view of 500, a pull of 100
  // gives 49.5. The floor of 1 avoids dividing by the size of an empty view.
  return pull * kRubberGive / (abs(pull) * kRubberGive / max(viewSize, 1.f) + 1.f);
}

}  // namespace

// Needs `content` to be set. Subtracting bounds.min cancels the present offset, so the result does
// not depend on how far the content is scrolled. With a view from 0 to 500 and bounds from -100 to
// 700 at position 0, the range is -200 to 100. For smaller content both ends are the same point.
Rect ScrollRect::Range() const {
  const Rect view = Viewport().LocalRect();
  const Rect bounds = content->GetObject().LocalToParent().Bounds(content->LocalRect());
  const Vec2 spare = max(view.Size() - bounds.Size(), 0.f);
  const Vec2 highest = content->anchoredPosition + view.min - bounds.min + spare * content->pivot;
  return {highest - max(bounds.Size() - view.Size(), 0.f), highest};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
  if (!content) return;
  const Rect range = Range();
  content->anchoredPosition[axis] = Lerp(range.max, range.min, position)[axis];
  _velocity[axis] = 0;
}

Vec2 ScrollRect::ToViewport(Vec2 screenPoint) const {
  return Viewport().GetObject().LocalToWorld().Inverse().Point(Camera::Main().ScreenToWorld(screenPoint));
}

void ScrollRect::MoveTo(Vec2 position) {
  if (horizontal) content->anchoredPosition.x = position.x;
  if (vertical) content->anchoredPosition.y = position.y;
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent& event) {
  // The speed must be read before StopMovement clears it.
  if (length(_velocity) > kCatchSpeed) event.eligibleForClick = false;
  StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  if (!Scrolls(event.DragAxis()) && HandDragToParent(GetObject(), event)) return;
  if (!content || event.button != MouseButton::Left) return;
  _dragger = event;
  _previousPosition = content->anchoredPosition;
  // Holds the offset from the pointer, so that the content does not jump on the first move.
  _grip = content->anchoredPosition - ToViewport(event.position);
}

void ScrollRect::OnDrag(PointerEvent& event) {
  if (_dragger != &event || !content) return;
  const Vec2 wanted = ToViewport(event.position) + _grip;
  const Vec2 allowed = Nearest(Range(), wanted);
  // Inside the range the pull is zero, so the content follows the pointer exactly.
  MoveTo(elastic ? allowed + Rubber(wanted - allowed, Viewport().Size()) : allowed);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
  if (_dragger == &event) _dragger = nullptr;
}

void ScrollRect::OnScroll(PointerEvent& event) {
  if (!content || !(horizontal || vertical)) {
    SendUp(GetObject().Parent(), &IScrollHandler::OnScroll, event);
    return;
  }
  Vec2 notches = -event.scrollDelta;
  // Most mice have one wheel, which serves a sideways list too.
  if (!vertical && notches.x == 0) notches.x = -notches.y;
  StopMovement();
  MoveTo(Nearest(Range(), content->anchoredPosition + notches * scrollSensitivity));
}

void ScrollRect::LateUpdate() {
  // The cap keeps a stalled frame from throwing the content far. Zero time must leave early,
  // because the drag branch divides by it.
  const float seconds = std::min(Time::RealDelta(), kLongestStep);
  if (!content || seconds <= 0) return;
  if (_dragger) {
    const Vec2 moved = content->anchoredPosition - std::exchange(_previousPosition, content->anchoredPosition);
    // At 60 frames per second this closes about 34% of the difference per frame, which evens out
    // jerky pointer steps.
    if (inertia) _velocity = Lerp(_velocity, moved / seconds, 1 - std::exp(-kSpeedFollowRate * seconds));
    return;
  }
  const Rect range = Range();
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (Scrolls(axis)) Coast(axis, range, seconds);
  }
}

void ScrollRect::Coast(Axis axis, const Rect& range, float seconds) {
  float& position = content->anchoredPosition[axis];
  float& speed = _velocity[axis];
  const float end = Nearest(range, content->anchoredPosition)[axis];
  if (const float gap = position - end; std::abs(gap) > kRestingGap) {
    // A critically damped spring, solved exactly, so that any frame rate gives the same motion.
    const float push = (speed + kSpringRate * gap) * seconds;
    // From rest with a gap of 100, a step of 0.1 s gives a push of 160 and a decay of 0.2, which
    // leaves a gap of about 52.
    const float decay = std::exp(-kSpringRate * seconds);
    position = end + (gap + push) * decay;
    speed = (speed - kSpringRate * push) * decay;
  } else {
    speed = std::abs(speed) < kRestingSpeed ? 0 : speed * std::pow(decelerationRate, seconds);
    position += speed * seconds;
  }
  if (!elastic) position = Nearest(range, content->anchoredPosition)[axis];
}

void ScrollRect::Disabled() {
  // If this stayed set, LateUpdate would keep returning before it reaches Coast.
  _dragger = nullptr;
  StopMovement();
}

}  // namespace engine
