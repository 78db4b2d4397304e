/*
 * Passes a change on to the state button, then colours the background by the resulting state; the
 * reverse order would show the state before the change.
 */
#pragma once

#include "toolkit/state_button.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

class Checkbox : public engine::Component {
 public:
  engine::Ref<engine::Image> _background;
  engine::Color _color;
  engine::Color _pressedColor;
  engine::Ref<UIKit::StateButton> StateButton;

  void ChangeState() {
    StateButton->ChangeState();
    _background->color = StateButton->IsPressedState() ? _pressedColor : _color;
  }
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
