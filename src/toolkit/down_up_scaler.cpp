/*
 * Tweens between a pressed and a resting scale, both based on the scale kept at creation, so
 * repeated presses do not add up.
 */
#include "toolkit/down_up_scaler.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

void DownUpScaler::Created() {
  _button = GetObject().Get<Button>();
  if (_useOriginalScale) _originScale = GetObject().localScale;
}

void DownUpScaler::OnPointerDown(PointerEvent& /*event*/) {
  if (_button->interactable) tween::Scale(GetObject(), _originScale * _scale, _time).Ease(OutSine);
}

// Does not ask for `interactable`, so a button disabled while held still returns to rest.
void DownUpScaler::OnPointerUp(PointerEvent& /*event*/) { tween::Scale(GetObject(), _originScale, _time).Ease(InSine); }

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
