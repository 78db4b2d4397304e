#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

// An on/off switch, beside a StateButton. Its knob's two places mirror each other.
class Switcher : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _slider;

  void ChangeState();

 private:
  engine::Tween _slide;
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
