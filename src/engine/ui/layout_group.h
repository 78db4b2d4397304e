#pragma once

#include <span>

#include "engine/ui/layout.h"

namespace engine {

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A child of a group, along one axis. The group fills in `start`, from its left or top edge, and `size`.
struct LayoutItem {
  RectTransform* rect = nullptr;
  Extent extent;
  float start = 0;
  float size = 0;
};

// Places the active children of its object that have a UI rectangle, and anchors them at its upper left corner.
// A child is only moved when its place changes, so a tween may carry it off.
class LayoutGroup : public LayoutController {
 public:
  Edges padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

 protected:
  void Created() override { GetObject().Rect(); }
  // While it is off its children may be placed by others, so it forgets where it put them.
  void Disabled() override { _places[kHorizontal] = _places[kVertical] = {}; }

  // When false, an item's extent is just the size that the child has.
  virtual bool AsksChildren(Axis axis) const = 0;
  // `width` is the group's own, and is known when heights are measured.
  virtual Extent Measure(Axis axis, std::span<const LayoutItem> items, float width) const = 0;
  virtual void Arrange(Axis axis, std::span<LayoutItem> items, Vec2 size) const = 0;

  float Padding(Axis axis) const;
  // 0 for the left or the top, 1 for the right or the bottom.
  float Alignment(Axis axis) const;
  // Where something of that length starts, when it is aligned within the padding.
  float AlignedStart(Axis axis, float length, float groupSize) const;

 private:
  friend class LayoutPass;

  struct Place {
    Ref<RectTransform> child;
    float position = 0;
  };

  void Apply(Axis axis, std::span<LayoutItem> items, Vec2 size);

  std::vector<Place> _places[2];
};

// One row or one column. Children get their least size, then grow to the size they like, then share what is left.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // When off, children keep their own size.
  bool childControlWidth = true, childControlHeight = true;
  // When on, every child counts as flexible.
  bool childForceExpandWidth = false, childForceExpandHeight = false;

 protected:
  virtual Axis MainAxis() const = 0;

  bool AsksChildren(Axis axis) const override { return axis == kHorizontal ? childControlWidth : childControlHeight; }
  Extent Measure(Axis axis, std::span<const LayoutItem> items, float width) const override;
  void Arrange(Axis axis, std::span<LayoutItem> items, Vec2 size) const override;

 private:
  float Flexibility(Axis axis, const LayoutItem& item) const;
  void ArrangeAlong(Axis axis, std::span<LayoutItem> items, float size) const;
  void ArrangeAcross(Axis axis, std::span<LayoutItem> items, float size) const;
  void PutInCell(Axis axis, LayoutItem& item, float start, float length) const;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 protected:
  Axis MainAxis() const override { return kHorizontal; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 protected:
  Axis MainAxis() const override { return kVertical; }
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  // 0 takes as many as fit.
  int fixedColumnCount = 0;
  // Makes every cell as high as the tallest child asks, and no lower than `cellSize.y`.
  bool cellHeightFitsContent = false;

 protected:
  bool AsksChildren(Axis axis) const override { return axis == kVertical && cellHeightFitsContent; }
  Extent Measure(Axis axis, std::span<const LayoutItem> items, float width) const override;
  void Arrange(Axis axis, std::span<LayoutItem> items, Vec2 size) const override;

 private:
  int Columns(float width) const;
  int Rows(size_t itemCount, float width) const;
  float CellLength(Axis axis, std::span<const LayoutItem> items) const;
  float Length(Axis axis, int cells, float cellLength) const;
};

}  // namespace engine
