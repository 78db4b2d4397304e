/*
 * Draws a skeleton as one picture for each slot. Initialize loads the pictures in the order of the
 * slots, and painting and measuring match them by index with the result of Pose. New data must
 * therefore come in through the view's Initialize, not through that of the public skeleton.
 */
#include "engine/anim/skeleton_views.h"

#include "engine/core/time.h"

namespace engine {
namespace {

// Puts the pivot at the origin: a picture of 100 by 40 with its pivot at (0.5, 0.5) reaches from
// (-50, -20) to (50, 20).
Rect AroundPivot(const Sprite& picture) { return Rect::Sized(-picture.Size() * picture.pivot, picture.Size()); }

}  // namespace

void SkeletonView::Initialize(SkeletonDataAsset data) {
  skeleton.Initialize(std::move(data));
  _pictures.clear();
  if (!skeleton.Data()) return;
  for (const SkeletonData::Slot& slot : skeleton.Data()->slots) {
    _pictures.emplace_back(Sprite::Load(slot.picture)).pivot = slot.pivot;
  }
}

void SkeletonView::Advance() {
  if (!freeze) skeleton.Advance(Time::Delta());
}

void SkeletonView::Paint(Painter& painter, Color color, float unitsPerPixel) const {
  // Multiplied from the left, so it scales the bones' offsets along with the pictures: at 0.01
  // units per pixel, an offset of 250 pixels becomes 2.5 units.
  const Affine toUnits = Affine::From({}, 0, Vec2(unitsPerPixel));
  const auto pose = skeleton.Pose();
  for (size_t i = 0; i < _pictures.size(); ++i) {
    painter.Quad(_pictures[i], AroundPivot(_pictures[i]), color.WithAlpha(color.a * pose.at(i).alpha), {{0, 0}, {1, 1}},
                 toUnits * pose.at(i).placement);
  }
}

Rect SkeletonView::PoseBounds(float unitsPerPixel) const {
  Rect bounds;
  const auto pose = skeleton.Pose();
  for (size_t i = 0; i < _pictures.size(); ++i)
    bounds = bounds.Union(pose.at(i).placement.Bounds(AroundPivot(_pictures[i])));
  return {bounds.min * unitsPerPixel, bounds.max * unitsPerPixel};
}

}  // namespace engine
