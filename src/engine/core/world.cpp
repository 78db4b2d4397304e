/*
 * Runs the component hooks of the scene tree, from a deferred build through start, calls and
 * resizes to destruction. The passes share one list of components in the order they were enlisted,
 * and Guard wraps the hooks called here, except Sync and Finish. Destruction takes two steps: Doom
 * only queues, and DestroyDoomed later runs the final hooks and then frees.
 */
#include "engine/core/world.h"

#include "engine/core/guard.h"

namespace engine {

void World::BuildWhole(const std::function<void()>& build) {
  ++_buildDepth;
  Guard(nullptr, build);
  // Builds can nest, and only the outermost one releases the postponed components. The depth is 0
  // by then, so a Postpone during Sync returns false.
  if (--_buildDepth > 0) return;
  for (Component* component : std::exchange(_postponed, {})) component->Sync();
}

bool World::Postpone(Component& component) {
  if (_buildDepth > 0) _postponed.push_back(&component);
  return _buildDepth > 0;
}

// These loops go by index, because hooks add components.
void World::StartNewComponents() {
  // The size is read again on each turn, so a component that a Start hook adds is started in this
  // same pass.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* component = _components[i];
    if (component->_running && !std::exchange(component->_started, true)) Guard(component, [&] { component->Start(); });
  }
}

void World::Call(void (Component::*hook)()) {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* component = _components[i];
    if (component->_running && component->_started) Guard(component, [&] { (component->*hook)(); });
  }
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  // The count is taken once, so components added by the hook miss this broadcast.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    Component* component = _components[i];
    if (component->GetObject().IsActiveInHierarchy()) Guard(component, [&] { hook(*component); });
  }
}

bool World::AnnounceSizes() {
  std::vector<Component*> resized;
  // The tree is walked to the end before any hook runs, since Resized may change the objects being
  // walked.
  CollectResized(_top, {}, resized);
  for (Component* component : resized) {
    const bool listens = component->_created && component->GetObject().IsActiveInHierarchy();
    if (listens) Guard(component, [&] { component->Resized(); });
  }
  return !resized.empty();
}

void World::CollectResized(Object& object, const Rect& parentRect, std::vector<Component*>& resized) {
  Rect rect;
  if (RectTransform* transform = object.FindRect()) {
    rect = transform->LocalRectIn(parentRect);
    const Vec2 size = transform->SizeIn(parentRect);
    if (std::exchange(transform->_announcedSize, size) != size) {
      for (const auto& component : object._components) resized.push_back(component.get());
    }
  }
  for (const auto& child : object._children) {
    if (child->_activeSelf) CollectResized(*child, rect, resized);
  }
}

void World::DestroyDoomed() {
  // Finish may doom more objects or components, so the rounds go on until both queues stay empty.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    const auto objects = std::exchange(_doomedObjects, {});
    auto components = std::exchange(_doomedComponents, {});
    for (const Ref<Object>& object : objects) {
      if (!object) continue;
      for (Component* component : object->FindAllInChildren<Component>(true)) components.emplace_back(component);
    }

    // Every hook runs before anything is freed, so that objects dying together can still unsubscribe from each other.
    for (const Ref<Component>& component : components) {
      if (component) component->Finish();
    }

    std::vector<std::unique_ptr<Object>> detached;
    for (const Ref<Object>& object : objects) {
      // When a parent and its child are both doomed and the parent comes first, the child is no
      // longer under the top and goes with its parent.
      if (object && object->IsUnder(_top)) {
        detached.push_back(object->Detach());
        object->_holder = nullptr;
      }
    }
    // The test calls GetObject on each component, so the list must be pruned before the detached
    // objects are freed.
    std::erase_if(_components, [&](Component* c) { return c->_finished || !c->GetObject().IsUnder(_top); });
    detached.clear();
    for (const Ref<Component>& component : components) {
      // What is left here was doomed on its own; the references to components freed with their
      // objects are null by now.
      if (component) component->GetObject().Remove(*component);
    }
  }
}

}  // namespace engine
