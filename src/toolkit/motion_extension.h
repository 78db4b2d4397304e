#pragma once

#include "engine/tween/tweens.h"

namespace EngineUtils::CustomMotionExtension {

// Tweens with an ease and a start delay. Times are in seconds.
class MotionExtension {
  using Easing = engine::Easing;
  using Object = engine::Object;
  using Tween = engine::Tween;

 public:
  static void DoKill(Object& obj) { engine::tween::Kill(obj); }
  static Tween DoMove2D(Object& obj, engine::Vec2 position, bool isLocalPosition, float duration, Easing ease,
                        float startDelay = 0);
  // The shortest way round.
  static Tween DoRotate2D(Object& obj, float rotation, bool isLocalRotation, float duration, Easing ease,
                          float startDelay = 0);
  static Tween DoScale2D(Object& obj, float scale, float duration, Easing ease, float startDelay = 0);
  // Scales, turns and moves `obj` to match `transform`, and returns the move.
  static Tween DoTransform2D(Object& obj, const Object& transform, float duration, bool isLocalMove,
                             bool isLocalRotation, Easing ease, float startDelay = 0);
};

class AnimationDuration {
 public:
  // How many seconds a move between two places in the world should take.
  static float GetDefault(engine::Vec2 pos1, engine::Vec2 pos2);
  static float GetDefault(const engine::Object& item1, const engine::Object& item2) {
    return GetDefault(item1.Position(), item2.Position());
  }
};

}  // namespace EngineUtils::CustomMotionExtension
