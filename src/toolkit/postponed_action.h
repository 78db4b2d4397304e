#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

class PostponedAction : public engine::Component {
 public:
  // Seconds until the response.
  float _delay = 1;
  engine::Event<> _actionResponse;

  void InvokeAction() { _routine = StartRoutine(RespondLater()); }
  // Calls off the response to the latest InvokeAction.
  void ResetActionDelay() { _routine.Stop(); }

 private:
  engine::Task RespondLater() {
    co_await engine::Seconds(_delay);
    _actionResponse();
  }

  engine::Routine _routine;
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
