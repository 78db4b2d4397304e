/*
 * Lists the active objects level by level, then settles all widths and after them all heights.
 * Wishes come up from the children through Measure, and sizes go down from parent to child in list
 * order. Extents are kept for one axis at a time, and the groups' items share one array.
 */
#include "engine/ui/layout_pass.h"

namespace engine {

void LayoutPass::Run(Object& root) {
  Flatten(root);
  const Vec2 parentSize = root.FindRect() ? root.FindRect()->ParentRect().Size() : Vec2();
  Settle(kHorizontal, parentSize);
  Settle(kVertical, parentSize);
}

void LayoutPass::Flatten(Object& root) {
  _nodes.clear();
  AddNode(root);
  // The list grows during the loop, hence the index. All children of a node are added in one go,
  // so a first index and a count describe them.
  for (size_t i = 0; i < _nodes.size(); ++i) {
    const Object& object = *_nodes[i].object;
    _nodes[i].firstChild = _nodes.size();
    for (int child = 0; child < object.ChildCount(); ++child) {
      if (object.Child(child).IsActiveSelf()) AddNode(object.Child(child));
    }
    _nodes[i].childCount = _nodes.size() - _nodes[i].firstChild;
  }
}

void LayoutPass::AddNode(Object& object) {
  Node& node = _nodes.emplace_back();
  node.object = &object;
  node.rect = object.FindRect();
  // An object without a rectangle asks for nothing, but its children are still listed.
  if (!node.rect) return;
  // Of two groups the later wins: the earlier is one that is being replaced.
  for (const auto& component : object.Components()) {
    if (component.get() == node.rect || !component->enabled) continue;
    if (auto* graphic = component->As<Graphic>()) {
      node.graphic = graphic;
    } else if (auto* element = component->As<LayoutElement>()) {
      node.element = element;
    } else if (auto* group = component->As<LayoutGroup>()) {
      node.group = group;
    } else if (auto* fitter = component->As<ContentSizeFitter>()) {
      node.fitter = fitter;
    }
  }
}

void LayoutPass::Settle(Axis axis, Vec2 rootParentSize) {
  // What was measured for the other axis must not be reused.
  for (Node& node : _nodes) node.extent.reset();
  _items.clear();
  SettleSize(_nodes.front(), axis, rootParentSize);
  for (Node& node : _nodes) {
    if (node.group) {
      // Called to have the items filled in; if a parent or fitter has measured the node already,
      // they are still there.
      Measure(node, axis);
      node.group->Apply(axis, Items(node), node.size);
    }
    // Comes after Apply, which may have changed the children's anchors and sizes.
    for (Node& child : Children(node)) SettleSize(child, axis, node.size);
  }
}

void LayoutPass::SettleSize(Node& node, Axis axis, Vec2 parentSize) {
  if (!node.rect) return;
  RectTransform& rect = *node.rect;
  // The anchors' part of the parent comes first: stretched over 200, a sizeDelta of -20 gives 180,
  // and a fitted size of 150 needs -50.
  const float span = parentSize[axis] * (rect.anchorMax - rect.anchorMin)[axis];
  if (const auto fitted = FittedSize(node, axis)) rect.sizeDelta[axis] = *fitted - span;
  node.size[axis] = span + rect.sizeDelta[axis];
}

std::optional<float> LayoutPass::FittedSize(Node& node, Axis axis) {
  using enum ContentSizeFitter::FitMode;
  if (!node.fitter) return std::nullopt;
  const auto mode = axis == kHorizontal ? node.fitter->horizontalFit : node.fitter->verticalFit;
  if (mode == Unconstrained) return std::nullopt;
  return mode == MinSize ? Measure(node, axis).min : Measure(node, axis).preferred;
}

Extent LayoutPass::Measure(Node& node, Axis axis) {
  if (node.extent) return *node.extent;
  Extent extent;
  if (node.group) {
    MeasureChildren(node, axis);
    // The items are fetched after the children are measured, since that can move the array. For
    // heights, the node's width is already settled.
    extent = node.group->Measure(axis, Items(node), node.size.x);
  } else if (node.graphic && axis == kHorizontal) {
    extent.preferred = node.graphic->PreferredWidth();
  } else if (node.graphic) {
    extent = {node.graphic->MinHeight(node.size.x), node.graphic->PreferredHeight(node.size.x), 0};
  }
  return node.extent.emplace(node.element ? node.element->Override(axis, extent) : extent);
}

void LayoutPass::MeasureChildren(Node& node, Axis axis) {
  // The places are taken first, because measuring a child adds the items of its own group.
  node.firstItem = _items.size();
  node.itemCount = size_t(std::ranges::count_if(Children(node), &Node::TakesPart));
  _items.resize(node.firstItem + node.itemCount);

  const bool asks = node.group->AsksChildren(axis);
  size_t place = node.firstItem;
  for (Node& child : Children(node)) {
    if (!child.TakesPart()) continue;
    // Once Apply has put both anchors on one point, sizeDelta is the whole size.
    const float ownSize = FittedSize(child, axis).value_or(child.rect->sizeDelta[axis]);
    // Measured before the entry is touched, because measuring can resize the array.
    const Extent extent = asks ? Measure(child, axis) : Extent{ownSize, ownSize, 0};
    _items[place++] = {child.rect, extent};
  }
}

}  // namespace engine
