/*
 * Works out positions and angles through the chain of parents on each call, so a change to a
 * parent shows at once in its children.
 */
#include "engine/core/transform.h"

#include "engine/core/rect_transform.h"

namespace engine {

Vec2 Transform::LocalPosition() const { return _rect ? _rect->PivotIn(_rect->ParentRect()) : _localPosition; }

void Transform::SetLocalPosition(Vec2 position) {
  // A pivot wanted at 50 with its anchor at 20 gives 30 on that axis.
  if (_rect) _rect->anchoredPosition = position - _rect->AnchorIn(_rect->ParentRect());
  _localPosition = position;
}

void Transform::SetPosition(Vec2 position) {
  // A root has no parent space to convert into.
  SetLocalPosition(_parentTransform ? _parentTransform->LocalToWorld().Inverse().Point(position) : position);
}

float Transform::Rotation() const { return localRotation + (_parentTransform ? _parentTransform->Rotation() : 0); }

void Transform::SetRotation(float degrees) {
  localRotation = degrees - (_parentTransform ? _parentTransform->Rotation() : 0);
}

Affine Transform::LocalToWorld() const {
  return _parentTransform ? _parentTransform->LocalToWorld() * LocalToParent() : LocalToParent();
}

}  // namespace engine
