/*
 * Passes one finger's touches on to the standard input module. On each pass the input source first
 * picks the live finger, which may raise OnTouchCancel, so the old pointer is cancelled before the
 * new touch is processed.
 */
#include "toolkit/recent_touch_only_input_module.h"

#include "engine/input/dispatch.h"

using namespace engine;

namespace Vantoro::RecentTouchOnlyInput {

void RecentTouchOnlyInputModule::Created() {
  _input = GetObject().Find<RecentTouchOnlyInput>();
  if (!_input) _input = GetObject().Add<RecentTouchOnlyInput>();
  inputOverride = _input;
  _input->OnTouchCancel.Add(*this, &RecentTouchOnlyInputModule::HandleTouchCancel);
}

void RecentTouchOnlyInputModule::Destroyed() {
  if (_input) _input->OnTouchCancel.Remove(*this, &RecentTouchOnlyInputModule::HandleTouchCancel);
}

bool RecentTouchOnlyInputModule::ProcessTouchEvents() {
  if (_input->TouchCount() == 0) return false;
  _input->ProcessTouches();
  if (const auto touch = _input->MostRecentTouch()) ProcessTouch(*touch);
  // True even when the live finger has gone: the touches that remain are swallowed.
  return true;
}

void RecentTouchOnlyInputModule::HandleTouchCancel(const Touch& cancelledTouch) {
  // A finger replaced in the same pass in which it came down was never processed, so it may have
  // no pointer to cancel.
  if (HasPointerData(cancelledTouch.fingerId)) CancelPointer(GetTouchPointerEventData(cancelledTouch).pointer);
}

}  // namespace Vantoro::RecentTouchOnlyInput
