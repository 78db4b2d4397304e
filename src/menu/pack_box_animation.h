#pragma once

#include "engine/anim/curve.h"
#include "engine/render/image.h"

// Shapes a card by its distance from the centre of the view: it shrinks, and its title and character lean.
// Distances are in world units.
class PackBoxAnimation : public engine::Component {
 public:
  static constexpr float Eps = 0.01f;

  engine::Ref<engine::RectTransform> SkeletonParent;
  // Tinted from `Centred` to `Distant`, by `ColorDistance` of the way for each unit.
  engine::Ref<engine::Image> Name;
  engine::Ref<engine::Image> Background;
  float Center = 0;
  float ColorDistance = 0.0025f;
  // Degrees of the title's tilt for each unit, and the weight of the card's own height in that distance.
  float AngleSpeed = 0;
  float YAngleSpeed = 0;
  // The character's tilt as a multiple of the title's, weighted by `curve`.
  float skeletonSpeed = 0;
  // The distance at which the card has shrunk to nothing.
  float divider = 1;
  engine::Color Centred;
  engine::Color Distant;
  engine::Curve curve;
  engine::Ref<engine::RectTransform> BaseRect;
  engine::Ref<engine::RectTransform> BackgroundRect;
  engine::Ref<engine::RectTransform> NameRect;
  engine::Ref<engine::Object> skeletonChild;
  engine::Ref<engine::RectTransform> scroll;

 protected:
  void Created() override { BaseRect = GetObject().Rect(); }
  // Late, so that the shape fits the place that this frame's snap or entrance has given the card.
  void LateUpdate() override;
};
