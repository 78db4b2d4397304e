#pragma once

#include <optional>

#include "engine/core/component.h"

namespace engine {

enum Axis { kHorizontal = 0, kVertical = 1 };

// Points of a rectangle, as shares of its size; for anchors and pivots.
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};

struct Edges {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Edges All(float width) { return {width, width, width, width}; }
  bool operator==(const Edges&) const = default;
};

// A UI rectangle, placed against its parent's. Get one with Object::Rect().
class RectTransform : public Component {
 public:
  Vec2 anchorMin = kCenter;
  Vec2 anchorMax = kCenter;
  Vec2 pivot = kCenter;
  // From the anchors to the pivot.
  Vec2 anchoredPosition{};
  // The size beyond that of the span between the anchors.
  Vec2 sizeDelta{100, 100};

  Vec2 Size() const { return SizeIn(ParentRect()); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return LocalRectIn(ParentRect()); }
  Rect WorldRect() const;
  // Changes the size and keeps the anchors.
  void SetSize(Axis axis, float size);

  // From the lower left anchor to the lower left corner, and from the upper right anchor to the upper right corner.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

  // For builders. Place hangs a rectangle of fixed size from one point of its parent; Stretch fills the parent.
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
  RectTransform& Stretch(Edges margins = {});
  RectTransform& Pivot(Vec2 point);

  // For walks down the tree, which already know the parent's rectangle.
  Rect ParentRect() const;
  Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
  Vec2 PivotIn(const Rect& parent) const { return AnchorIn(parent) + anchoredPosition; }
  Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }
  Rect LocalRectIn(const Rect& parent) const { return Rect::Sized(-SizeIn(parent) * pivot, SizeIn(parent)); }

 private:
  friend class World;
  std::optional<Vec2> _announcedSize;
};

}  // namespace engine
