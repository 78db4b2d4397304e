#pragma once

#include "engine/render/image.h"
#include "engine/ui/button.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

// A button with two looks for the image on its object. A click does not change the state; the scene wires that.
class StateButton : public engine::Button {
 public:
  // The look that is not showing: a picture, or else a colour.
  engine::Sprite _stateImage;
  engine::Color _stateColor = engine::kWhite;
  bool _isPressed = false;

  bool IsPressedState() const { return _isPressed; }
  void ChangeState();
  void ResetState();
  // Swaps the two looks, whatever the state: call it exactly once for each change.
  virtual void ChangeView();

 protected:
  void Created() override;

 private:
  bool _isCreated = false;
};

// Shows its state by standing on its head.
class FlipStateButton : public StateButton {
 public:
  void ChangeView() override { GetObject().localScale.y *= -1; }
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
