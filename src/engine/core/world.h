#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Owns the scene tree and runs the hooks of its components. Game code reaches it through Object and Scenes.
class World {
 public:
  // The hidden object whose children are the roots of all scenes.
  Object& Top() { return _top; }

  // Runs `build` with Created and Enabled held back, then runs them in the order the components were added.
  void BuildWhole(const std::function<void()>& build);
  bool Postpone(Component& component);
  void Enlist(Component& component) { _components.push_back(&component); }

  void StartNewComponents();
  // For every component that is enabled, active and started.
  void Call(void (Component::*hook)());
  // For every created component of an active object.
  void Broadcast(const std::function<void(Component&)>& hook);
  // Runs Resized where it is due; true if it was due anywhere.
  bool AnnounceSizes();

  void Doom(Object& object) { _doomedObjects.emplace_back(object); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }
  void DestroyDoomed();

 private:
  static void CollectResized(Object& object, const Rect& parentRect, std::vector<Component*>& resized);

  Object _top{"", nullptr};
  std::vector<Component*> _components;
  std::vector<Component*> _postponed;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  int _buildDepth = 0;
};

}  // namespace engine
