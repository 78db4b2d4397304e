#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class RectTransform;

// Where an object stands. The world is flat, y points up, and angles are degrees counter-clockwise.
class Transform : public Tracked {
 public:
  Vec2 localScale{1, 1};
  float localRotation = 0;

  // With a UI rectangle, the position is that of its pivot, and setting it moves the anchored position.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  void SetScale(float scale) { localScale = Vec2(scale); }

  Affine LocalToParent() const { return Affine::From(LocalPosition(), localRotation, localScale); }
  Affine LocalToWorld() const;

  // Null unless the object has a UI rectangle.
  RectTransform* FindRect() const { return _rect; }

 private:
  friend class Object;
  friend class RectTransform;

  Transform* _parentTransform = nullptr;
  RectTransform* _rect = nullptr;
  Vec2 _localPosition{};
};

}  // namespace engine
