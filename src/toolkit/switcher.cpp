#include "toolkit/switcher.h"

#include "engine/tween/tweens.h"
#include "toolkit/state_button.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUIElements::UIKit {

void Switcher::ChangeState() {
  constexpr float kSlideSeconds = 0.2f;
  GetObject().Get<StateButton>().ChangeState();
  // Mirroring a knob that is under way would leave it half-way for good.
  _slide.Complete();
  _slide =
      tween::AnchorMove(_slider->GetObject(), kHorizontal, -_slider->anchoredPosition.x, kSlideSeconds).Ease(OutSine);
}

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
