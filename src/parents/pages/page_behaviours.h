#pragma once

#include "engine/core/object.h"
#include "toolkit/game_event.h"
#include "toolkit/state_button.h"

namespace VantoroUtils::VTToolkitUtilities::ForParents {

using AppUtils::Events::GameEvent;
using VTToolkitUIElements::UIKit::FlipStateButton;
using VTToolkitUIElements::UIKit::StateButton;

// A row of the FAQ that folds its answer away.
class DropDownBehaviour : public engine::Component {
 public:
  // The arrow.
  engine::Ref<FlipStateButton> _button;
  engine::Ref<engine::Object> _paragraph;
  bool _isOpenOnAwake = true;

  void ShowHide();

 protected:
  void Created() override;
};

// A pair of buttons, of which the current orientation's is pressed.
class OrientationToggleBehaviour : public engine::Component {
 public:
  static constexpr const char* kHorizontalValue = "horizontal";

  engine::Ref<StateButton> _buttonVertical;
  engine::Ref<StateButton> _buttonHorizontal;
  std::shared_ptr<GameEvent> _orientationEvent;

  void Toggle(const StateButton& button);

 protected:
  void Start() override;
};

}  // namespace VantoroUtils::VTToolkitUtilities::ForParents
