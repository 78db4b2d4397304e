/*
 * Tweens an object's world position along a single axis, which MoveTo picks by comparing the two
 * stored places and not by looking at the target.
 */
#include "toolkit/tween_mover.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

void TweenMover::MoveTo(Vec2 pos, Easing ease) {
  if (_appearPosition.x != _hidePosition.x) {
    MoveX(pos, ease);
  } else {
    MoveY(pos, ease);
  }
}

void TweenMover::MoveAlong(Axis axis, float to, Easing ease) {
  Object& object = GetObject();
  const auto get = [&object, axis] { return object.Position()[axis]; };
  const auto set = [&object, axis](float value) {
    // Read again at each step, so another movement along the other axis is kept.
    Vec2 position = object.Position();
    position[axis] = value;
    object.SetPosition(position);
  };
  tween::To(object, get, set, to, _duration).Ease(ease);
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
