/*
 * Answers point queries by walking the live colliders in list order.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"

namespace engine::Physics {

const std::vector<Collider*>& Colliders() { return Service<PhysicsSystem>().colliders; }

Collider* OverlapPoint(Vec2 worldPoint) {
  RaycastHit hit;
  // With room for one hit, the first match is kept; without a match `hit` stays empty and null is
  // returned.
  Raycast(worldPoint, {&hit, 1});
  return hit.collider.Get();
}

int Raycast(Vec2 worldPoint, std::span<RaycastHit> hits) {
  size_t count = 0;
  for (Collider* collider : Colliders()) {
    if (count < hits.size() && collider->OverlapPoint(worldPoint)) hits[count++] = {collider, collider->GetObject()};
  }
  return int(count);
}

}  // namespace engine::Physics
