#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Object> object;
};

namespace Physics {

// Those that are active and enabled, in the order in which they became so. Queries answer in this order.
const std::vector<Collider*>& Colliders();
// The first collider that covers the point, or null.
Collider* OverlapPoint(Vec2 worldPoint);
// Casts a ray into the screen through the point. Fills as much of `hits` as it needs or can, and returns that count.
int Raycast(Vec2 worldPoint, std::span<RaycastHit> hits);

}  // namespace Physics
}  // namespace engine
