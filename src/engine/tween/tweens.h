#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

// What can be tweened. The first argument is the tween's target: the tween dies quietly with it, and Kill(target) finds
// it. Every tween of an object's placement, its UI rectangle included, has the object as its target.
namespace engine::tween {

namespace detail {
Tween Start(const Tracked& target, float seconds, std::function<std::function<void(float)>(bool relative)> begin);
}

// Any value that can be added and scaled, through a getter and a setter.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T end, float seconds) {
  return detail::Start(target, seconds, [=](bool relative) -> std::function<void(float)> {
    const T from = get();
    const T to = relative ? from + end : end;
    return [=](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
  });
}

// A field of the target.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> end, float seconds) {
  return To<T>(
      target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

Tween Scale(Ref<Object> object, Vec2 scale, float seconds);
Tween Scale(Ref<Object> object, float scale, float seconds);
Tween Move(Ref<Object> object, Vec2 worldPosition, float seconds);
Tween LocalMove(Ref<Object> object, Vec2 localPosition, float seconds);
Tween AnchorMove(Ref<Object> object, Vec2 anchoredPosition, float seconds);
// One coordinate only; the other is left to whoever else moves the object.
Tween LocalMove(Ref<Object> object, Axis axis, float to, float seconds);
Tween AnchorMove(Ref<Object> object, Axis axis, float to, float seconds);
// Adds its offset bit by bit, so that it blends with other moves of the object.
Tween BlendableMove(Ref<Object> object, Vec2 worldOffset, float seconds);
Tween LocalJump(Ref<Object> object, Vec2 localPosition, float height, int jumps, float seconds);
// The shortest way round; a relative one turns by the full angle.
Tween LocalRotate(Ref<Object> object, float degrees, float seconds);
Tween Rotate(Ref<Object> object, float degrees, float seconds);
Tween Resize(Ref<Object> object, Vec2 sizeDelta, float seconds);

// Of anything with a `color`, or with an `alpha`.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  if constexpr (requires { target.color; }) {
    return Field(target, target.color.a, alpha, seconds);
  } else {
    return Field(target, target.alpha, alpha, seconds);
  }
}
template <class T>
Tween Tint(T& target, Color color, float seconds) {
  return Field(target, target.color, color, seconds);
}

// Tweens the speed of another tween.
Tween TimeScale(const Tween& other, float scale, float seconds);
Sequence NewSequence();

// Every tween whose owner or target this is.
void Kill(const Tracked& ownerOrTarget, bool complete = false);
bool IsTweening(const Tracked& ownerOrTarget);
int Count();

}  // namespace engine::tween
