/*
 * Builds position, rotation and scale tweens that all take an ease and a start delay, and derives
 * a duration from a distance. The combined transform is made of the three single tweens, started
 * side by side.
 */
#include "toolkit/motion_extension.h"

#include "toolkit/screen_utils.h"

using namespace engine;

namespace EngineUtils::CustomMotionExtension {

Tween MotionExtension::DoMove2D(Object& obj, Vec2 position, bool isLocalPosition, float duration, Easing ease,
                                float startDelay) {
  const Tween move = isLocalPosition ? tween::LocalMove(obj, position, duration) : tween::Move(obj, position, duration);
  return move.Ease(ease).Delay(startDelay);
}

Tween MotionExtension::DoRotate2D(Object& obj, float rotation, bool isLocalRotation, float duration, Easing ease,
                                  float startDelay) {
  const auto rotate = isLocalRotation ? tween::LocalRotate : tween::Rotate;
  return rotate(obj, rotation, duration).Ease(ease).Delay(startDelay);
}

Tween MotionExtension::DoScale2D(Object& obj, float scale, float duration, Easing ease, float startDelay) {
  return tween::Scale(obj, scale, duration).Ease(ease).Delay(startDelay);
}

Tween MotionExtension::DoTransform2D(Object& obj, const Object& transform, float duration, bool isLocalMove,
                                     bool isLocalRotation, Easing ease, float startDelay) {
  // The target's values are read once, here, so the tweens do not follow it if it moves later.
  const float rotation = isLocalRotation ? transform.localRotation : transform.Rotation();
  const Vec2 position = isLocalMove ? transform.LocalPosition() : transform.Position();
  // The scale comes from the target's x alone, as DoScale2D takes a single number.
  DoScale2D(obj, transform.localScale.x, duration, ease, startDelay);
  DoRotate2D(obj, rotation, isLocalRotation, duration, ease, startDelay);
  // The caller gets only the move. The scale and the turn share its duration and delay, but
  // chaining onto the returned tween does not affect them.
  return DoMove2D(obj, position, isLocalMove, duration, ease, startDelay);
}

float AnimationDuration::GetDefault(Vec2 pos1, Vec2 pos2) {
  constexpr float kScreenSharePerSecond = 0.8f;
  constexpr float kShortest = 0.3f;
  constexpr float kLongest = 1.8f;
  // If ConstantValue gives 8, a distance of 4 takes 0.5 seconds. A distance of 1 would take 0.125
  // and is raised to 0.3; one of 20 would take 2.5 and is cut to 1.8.
  return std::clamp(distance(pos1, pos2) / ScreenUtils::ConstantValue(kScreenSharePerSecond), kShortest, kLongest);
}

}  // namespace EngineUtils::CustomMotionExtension
