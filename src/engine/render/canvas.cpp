/*
 * Keeps outermost canvases filling the main camera's view. A canvas joins the service's list when
 * it is created, and the service fits the whole list again in two phases. Nested canvases are left
 * alone by the fit and take their scale factor from the nearest canvas above.
 */
#include "engine/render/canvas.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

struct CanvasFitter : System {
  std::vector<Ref<Canvas>> canvases;

  void Run(Phase phase) override {
    if (phase == Phase::Results || phase == Phase::BeforeLayout) Canvas::FitAll();
  }
};

}  // namespace

bool Canvas::IsRoot() const {
  const Object* parent = GetObject().Parent();
  return !parent || !parent->FindInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
  if (!IsRoot()) return GetObject().Parent()->FindInParents<Canvas>()->ScaleFactor();
  const auto* scaler = GetObject().Find<CanvasScaler>();
  return scaler ? scaler->Factor() : 1;
}

void Canvas::Fit() {
  if (!IsRoot()) return;
  const Rect view = Camera::Main().View();
  Object& object = GetObject();
  object.Rect().Pivot(kCenter).Place(kCenter, {}, Screen::Size() / ScaleFactor());
  // Reads the size just placed, so it must come second. A rectangle 1080 units high in a view 10.8
  // high gets a scale of 0.01.
  object.SetScale(view.Height() / object.Rect().sizeDelta.y);
  object.SetPosition(view.Center());
}

void Canvas::FitAll() {
  auto& canvases = Service<CanvasFitter>().canvases;
  // Goes first because the loop dereferences what is left.
  std::erase(canvases, nullptr);
  for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
}

void Canvas::Created() {
  GetObject().Rect();
  Service<CanvasFitter>().canvases.emplace_back(*this);
  Fit();
}

float CanvasScaler::Factor() const {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  switch (matchMode) {
    case MatchMode::Expand: return std::min(ratio.x, ratio.y);
    case MatchMode::Shrink: return std::max(ratio.x, ratio.y);
    // A geometric blend: ratios of 2 and 0.5 with a weight of 0.5 give 1.
    default: return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
  }
}

}  // namespace engine
