/*
 * Takes a snapshot of what a press can reach and tells which object lies topmost at a screen
 * point. The PressMap constructor gathers the graphics and, while a ColliderRaycaster is enabled,
 * the colliders too, then sorts both kinds into one list from front to back. At returns the first
 * target in it that covers the point.
 */
#include "engine/input/raycasters.h"

#include "engine/input/event_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

int colliderRaycasters = 0;

bool HasRaycaster(const Canvas& canvas) {
  const auto* raycaster = canvas.GetObject().Find<GraphicRaycaster>();
  return raycaster && raycaster->enabled;
}

bool TakesPresses(const Visual& visual) {
  const auto* graphic = visual.drawable->As<Graphic>();
  // A transform without an inverse, such as one scaled to zero, is turned away here because
  // AddGraphics inverts it.
  return graphic && graphic->raycastTarget && visual.blocksRaycasts && visual.localToScreen.IsInvertible() &&
         HasRaycaster(*visual.canvas);
}

}  // namespace

void ColliderRaycaster::Enabled() { ++colliderRaycasters; }
void ColliderRaycaster::Disabled() { --colliderRaycasters; }

PressMap::PressMap() {
  if (!EventSystem::Current()) return;
  const std::vector<Visual> visuals = CollectVisuals();
  AddGraphics(visuals);
  if (colliderRaycasters > 0) AddColliders(visuals);
  // Descending by key, then by rank: of two targets with equal keys, rank 7 comes before rank 3.
  // At relies on this order.
  std::ranges::stable_sort(_targets, std::greater(), [](const Target& t) { return std::pair(t.key, t.rank); });
}

void PressMap::AddGraphics(const std::vector<Visual>& visuals) {
  for (const Visual& visual : visuals) {
    if (!TakesPresses(visual)) continue;
    _targets.push_back({.object = &visual.drawable->GetObject(),
                        .key = visual.key,
                        .rank = &visual - visuals.data(),
                        .screenBounds = visual.clip.Intersection(visual.localToScreen.Bounds(visual.rect)),
                        .fromScreen = visual.localToScreen.Inverse(),
                        .rect = visual.rect});
  }
}

void PressMap::AddColliders(const std::vector<Visual>& visuals) {
  const Affine toScreen = Camera::Main().WorldToScreenMatrix();
  for (const Collider* collider : Physics::Colliders()) {
    const auto* renderer = collider->GetObject().FindInChildren<Renderer>();
    // A collider whose renderer is missing or not among the visuals gets rank -1, behind the drawn
    // targets of equal key.
    const auto drawn = std::ranges::find(visuals, renderer, &Visual::drawable);
    _targets.push_back({.object = &collider->GetObject(),
                        .key = renderer ? SortKey{renderer->sortingLayer, renderer->sortingOrder} : SortKey{},
                        .rank = drawn == visuals.end() ? -1 : drawn - visuals.begin(),
                        .screenBounds = toScreen.Bounds(collider->Bounds()),
                        .fromScreen = toScreen.Inverse(),
                        .collider = collider});
  }
}

Object* PressMap::At(Vec2 screenPoint) const {
  const auto found = std::ranges::find_if(_targets, [&](const Target& target) { return target.Covers(screenPoint); });
  return found == _targets.end() ? nullptr : found->object;
}

// The screen bounds are a cheap first test, and for a graphic they also apply its clip. The exact
// test then runs in the space that fromScreen leads to.
bool PressMap::Target::Covers(Vec2 screenPoint) const {
  if (!screenBounds.Contains(screenPoint)) return false;
  const Vec2 point = fromScreen.Point(screenPoint);
  return collider ? collider->OverlapPoint(point) : rect.Contains(point);
}

}  // namespace engine
