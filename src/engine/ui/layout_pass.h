#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Lays out a tree. It works on a flat copy, in which siblings are neighbours and every object is measured once at most.
class LayoutPass {
 public:
  void Run(Object& root);

 private:
  struct Node {
    Object* object = nullptr;
    RectTransform* rect = nullptr;
    LayoutGroup* group = nullptr;
    const LayoutElement* element = nullptr;
    const ContentSizeFitter* fitter = nullptr;
    Graphic* graphic = nullptr;
    size_t firstChild = 0, childCount = 0;
    Vec2 size{};
    // Along the axis being laid out: what it asks for, and where in `_items` its group's children are.
    std::optional<Extent> extent;
    size_t firstItem = 0, itemCount = 0;

    bool TakesPart() const { return rect && !(element && element->ignoreLayout); }
  };

  void Flatten(Object& root);
  void AddNode(Object& object);
  void Settle(Axis axis, Vec2 rootParentSize);
  void SettleSize(Node& node, Axis axis, Vec2 parentSize);
  Extent Measure(Node& node, Axis axis);
  void MeasureChildren(Node& node, Axis axis);
  std::optional<float> FittedSize(Node& node, Axis axis);

  std::span<Node> Children(const Node& node) { return {_nodes.data() + node.firstChild, node.childCount}; }
  std::span<LayoutItem> Items(const Node& node) { return {_items.data() + node.firstItem, node.itemCount}; }

  std::vector<Node> _nodes;
  std::vector<LayoutItem> _items;
};

}  // namespace engine
