/*
 * Adjusts scales, positions and sorting once at start, by the main camera's aspect or by whether
 * the device is a phone.
 */
#include "toolkit/aspect_adapters.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "toolkit/screen_utils.h"

using namespace engine;

namespace {

// An aspect of 1.33 is squarish and 1.78 is long; 1.5 is neither, and then the scale set in the
// scene stays.
bool IsSquarish() { return Camera::Main().Aspect() <= 1.45f; }
bool IsLong() { return double(Camera::Main().Aspect()) >= 1.7; }

}  // namespace

void BackButtonScaler::Start() {
  if (IsSquarish()) GetObject().SetScale(0.75f);
  if (IsLong()) GetObject().SetScale(1);
}

void UIChanger::Start() {
  if (IsSquarish()) {
    log::Info("ipad{}_{}_{}", Camera::Main().Aspect(), Screen::Width(), Screen::Height());
    scrollView->SetScale(1.15f);
  } else if (IsLong()) {
    log::Info("Long Phone");
    scrollView->SetScale(1.2f);
  }
}

void LeftAndRightButtons::Start() {
  // Each button moves by 50, so the gap between them grows by 100.
  constexpr Vec2 kShift{50, 0};
  if (!EngineUtils::ScreenUtils::IsPhone()) return;
  left->SetLocalPosition(left->LocalPosition() - kShift);
  right->SetLocalPosition(right->LocalPosition() + kShift);
}

void OrderLayerChanger::Start() {
  constexpr int kLowestOrder = 200;
  constexpr int kOrderCount = 100;
  // An object without a canvas is left as it is.
  if (auto* canvas = GetObject().Find<Canvas>())
    canvas->sortingOrder = Random::Range(kLowestOrder, kLowestOrder + kOrderCount);
}

void CanvasToggle::Start() { GetObject().Get<Canvas>().overrideSorting = false; }
