#pragma once

#include "engine/input/standard_input_module.h"
#include "toolkit/recent_touch_only_input.h"

namespace Vantoro::RecentTouchOnlyInput {

// Lets only the finger that came down last drive the screen, so that a resting palm never blocks a child. The finger
// that it replaces is cancelled, without a click or a drop, and is ignored until it lifts.
class RecentTouchOnlyInputModule : public engine::StandardInputModule {
 protected:
  void Created() override;
  void Destroyed() override;
  bool ProcessTouchEvents() override;

 private:
  void HandleTouchCancel(const engine::Touch& cancelledTouch);

  engine::Ref<RecentTouchOnlyInput> _input;
};

}  // namespace Vantoro::RecentTouchOnlyInput
