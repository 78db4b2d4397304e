/*
 * Chooses the main camera and converts between world and screen. The most recently enabled camera
 * wins, and a fallback serves while none is enabled.
 */
#include "engine/render/camera.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

struct Cameras {
  std::vector<Camera*> enabled;
  Camera fallback;
};

}  // namespace

Camera& Camera::Main() {
  Cameras& cameras = Service<Cameras>();
  return cameras.enabled.empty() ? cameras.fallback : *cameras.enabled.back();
}

float Camera::Aspect() const { return Screen::Aspect(); }

Rect Camera::View() const {
  // `size` is half the height: size 5 at aspect 0.5 shows 5 by 10 units.
  return Rect::Around(IsActiveAndEnabled() ? GetObject().Position() : Vec2(), Vec2(Aspect(), 1) * size * 2.f);
}

Affine Camera::WorldToScreenMatrix() const {
  const float pixelsPerUnit = Screen::Height() / (2 * size);
  // Shifts the view's minimum corner to pixel 0.
  return Affine::From(-View().min * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / Screen::Size()); }

void Camera::Enabled() {
  Service<Cameras>().enabled.push_back(this);
  Canvas::FitAll();
}

void Camera::Disabled() { std::erase(Service<Cameras>().enabled, this); }

}  // namespace engine
