#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/visuals.h"

namespace engine {

// Beside a canvas: lets presses reach its graphics. A nested canvas needs one of its own.
class GraphicRaycaster : public Component {};

// Anywhere in the scene: lets presses reach colliders. A collider lies as high as the renderer of its object, or
// else the first one below that.
class ColliderRaycaster : public Component {
 protected:
  void Enabled() override;
  void Disabled() override;
};

// What a press would reach, as the scene stands: nothing while the event system is off. Making one walks the scene,
// asking it is cheap. Good until the scene next changes.
class PressMap {
 public:
  PressMap();

  // The topmost object at the point, or null.
  Object* At(Vec2 screenPoint) const;

 private:
  struct Target {
    Object* object;
    SortKey key;
    // Its place in the drawing order, which decides between equal keys.
    ptrdiff_t rank;
    Rect screenBounds;
    // For a graphic, to its own space, where `rect` is; for a collider, to the world.
    Affine fromScreen;
    Rect rect;
    const Collider* collider = nullptr;

    bool Covers(Vec2 screenPoint) const;
  };

  void AddGraphics(const std::vector<Visual>& visuals);
  void AddColliders(const std::vector<Visual>& visuals);

  // Front to back.
  std::vector<Target> _targets;
};

}  // namespace engine
