/*
 * Picks the live finger from the touches that have just begun; the last one in the list wins.
 */
#include "toolkit/recent_touch_only_input.h"

using namespace engine;

namespace Vantoro::RecentTouchOnlyInput {

void RecentTouchOnlyInput::ProcessTouches() {
  for (int i = 0; i < TouchCount(); ++i) {
    const Touch touch = GetTouch(i);
    if (touch.phase != TouchPhase::Began) continue;
    // Must come before the new id is stored, because MostRecentTouch looks the old finger up by
    // it.
    if (const auto replaced = MostRecentTouch()) OnTouchCancel(*replaced);
    _mostRecentTouchFingerId = touch.fingerId;
  }
}

std::optional<Touch> RecentTouchOnlyInput::GetTouchByFingerId(int fingerId) const {
  for (int i = 0; i < TouchCount(); ++i) {
    if (const Touch touch = GetTouch(i); touch.fingerId == fingerId) return touch;
  }
  return std::nullopt;
}

}  // namespace Vantoro::RecentTouchOnlyInput
