#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {

// An orthographic view of the world, centred on its object.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float size = 5.4f;
  Color background = kWhite;

  // The camera enabled last. A scene without one is seen through a default camera at the origin.
  static Camera& Main();

  float Aspect() const;
  Rect View() const;
  Affine WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMatrix().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const;
  // The viewport runs from (0, 0) at the lower left to (1, 1).
  Vec2 ViewportToWorld(Vec2 point) const { return View().At(point); }

 protected:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
