#include "toolkit/state_button.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUIElements::UIKit {

void StateButton::ChangeState() {
  _isPressed = !_isPressed;
  // A button that has never been active takes on its look when it is created.
  if (_isCreated) ChangeView();
}

void StateButton::ResetState() {
  if (_isPressed) ChangeState();
}

void StateButton::ChangeView() {
  auto& image = GetObject().Get<Image>();
  if (_stateImage) {
    std::swap(image.sprite, _stateImage);
  } else {
    std::swap(image.color, _stateColor);
  }
}

void StateButton::Created() {
  Button::Created();
  _isCreated = true;
  if (_isPressed) ChangeView();
}

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
