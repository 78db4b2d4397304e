#pragma once

#include "engine/core/service.h"
#include "engine/physics/collider.h"

namespace engine {

// Knows the live colliders and reports their trigger contacts.
class PhysicsSystem : public System {
 public:
  std::vector<Collider*> colliders;

  void Run(Phase phase) override;

 private:
  struct Contact {
    Ref<Collider> first, second;

    bool operator==(const Contact&) const = default;
  };

  std::vector<Contact> FindContacts() const;

  std::vector<Contact> _contacts;
};

}  // namespace engine
