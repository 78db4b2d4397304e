/*
 * Works out sizes and positions from anchors, pivots and offsets, which are relative to the
 * parent's rectangle.
 */
#include "engine/core/rect_transform.h"

#include "engine/core/object.h"

namespace engine {

Rect RectTransform::WorldRect() const { return GetObject().LocalToWorld().Bounds(LocalRect()); }

void RectTransform::SetSize(Axis axis, float size) {
  // In a parent 200 wide, anchors at 0.25 and 0.75 span 100, so a size of 150 needs a delta of 50.
  sizeDelta[axis] = size - (ParentRect().Size() * (anchorMax - anchorMin))[axis];
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  anchoredPosition = offsetMin + sizeDelta * pivot;
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  return *this;
}

RectTransform& RectTransform::Stretch(Edges margins) {
  anchorMin = kBottomLeft;
  anchorMax = kTopRight;
  SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
  return *this;
}

RectTransform& RectTransform::Pivot(Vec2 point) {
  pivot = point;
  return *this;
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = GetObject()._parentTransform;
  // Without a parent rectangle the anchors span nothing, and the size is sizeDelta alone.
  return parent && parent->_rect ? parent->_rect->LocalRect() : Rect{};
}

}  // namespace engine
