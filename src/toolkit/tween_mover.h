/*
 * Keeps a shown and a hidden place with an easing for each, and lets Show and Hide tween the
 * object to one or the other. A move writes only one coordinate, so the object must already stand
 * right on the other axis.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/tween/easing.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// Moves between two places in the world: sideways when their x differ, otherwise up or down.
class TweenMover : public engine::Component {
 public:
  engine::Vec2 _appearPosition{};
  engine::Vec2 _hidePosition{};
  engine::Easing _appearEase = engine::OutSine;
  engine::Easing _hideEase = engine::InSine;
  float _duration = 0.5f;

  float Duration() const { return _duration; }
  // Counts from the next Show, and only when both places have the same x; otherwise Show moves
  // sideways and ignores y.
  void SetAppearPositionY(float y) { _appearPosition.y = y; }
  void Show() { MoveTo(_appearPosition, _appearEase); }
  void Hide() { MoveTo(_hidePosition, _hideEase); }

 private:
  void MoveTo(engine::Vec2 pos, engine::Easing ease);
  void MoveX(engine::Vec2 pos, engine::Easing ease) { MoveAlong(engine::kHorizontal, pos.x, ease); }
  void MoveY(engine::Vec2 pos, engine::Easing ease) { MoveAlong(engine::kVertical, pos.y, ease); }
  void MoveAlong(engine::Axis axis, float to, engine::Easing ease);
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
