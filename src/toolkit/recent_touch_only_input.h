#pragma once

#include "engine/core/event.h"
#include "engine/input/input_module.h"

namespace Vantoro::RecentTouchOnlyInput {

// An input source that knows which finger came down last: the live finger.
class RecentTouchOnlyInput : public engine::InputSource {
 public:
  // Raised with the live finger when another replaces it.
  engine::Event<const engine::Touch&> OnTouchCancel;

  // Nothing when the live finger is no longer down.
  std::optional<engine::Touch> MostRecentTouch() const { return GetTouchByFingerId(_mostRecentTouchFingerId); }
  void ProcessTouches();

 private:
  std::optional<engine::Touch> GetTouchByFingerId(int fingerId) const;

  int _mostRecentTouchFingerId = -1;
};

}  // namespace Vantoro::RecentTouchOnlyInput
