/*
 * Finds the touching trigger pairs in the contacts phase and notifies both sides of each pair that
 * was absent in the previous run. Handlers are called after the search is complete, so one that
 * enables or disables a collider does not disturb the loops over `colliders`.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/handlers.h"

namespace engine {
namespace {

void Notify(Collider& collider, Collider& other) {
  ForEachHandler<ITriggerHandler>(collider.GetObject(),
                                  [&](ITriggerHandler& handler) { handler.OnTriggerEnter(other); });
}

}  // namespace

void PhysicsSystem::Run(Phase phase) {
  if (phase != Phase::Contacts) return;
  const std::vector<Contact> before = std::exchange(_contacts, FindContacts());
  for (const Contact& contact : _contacts) {
    if (std::ranges::count(before, contact) > 0) continue;
    Notify(*contact.first, *contact.second);
    Notify(*contact.second, *contact.first);
  }
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::FindContacts() const {
  std::vector<Contact> contacts;
  if (std::ranges::none_of(colliders, &Collider::isTrigger)) return contacts;
  std::vector<Rect> bounds;
  for (const Collider* collider : colliders) bounds.push_back(collider->Bounds());

  for (size_t i = 0; i < colliders.size(); ++i) {
    // Starting after `i` visits each pair once and never pairs a collider with itself.
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider &a = *colliders[i], &b = *colliders[j];
      const bool mayTouch = (a.isTrigger || b.isTrigger) && &a.GetObject() != &b.GetObject();
      // The boxes are compared first because they rule out distant pairs without building outlines
      // again.
      if (mayTouch && bounds[i].Overlaps(bounds[j]) && a.Touches(b)) contacts.push_back({a, b});
    }
  }
  return contacts;
}

}  // namespace engine
