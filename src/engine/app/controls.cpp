/*
 * Sends touches and the back key to the game's input queue, or to the alert panel while `_alert`
 * is set. The constructor subscribes to alert changes, and each change closes the old panel,
 * forgets its presses and opens a panel for the current alert, if there is one.
 */
#include "engine/app/controls.h"

namespace engine {

Controls::Controls(Engine& engine) : _engine(engine) { Alerts::Changed().Add(*this, &Controls::ShowCurrentAlert); }

void Controls::Touch(int finger, TouchPhase phase, Vec2 point) {
  _alert ? TouchAlert(finger, phase, point) : InputQueue::Touch(finger, phase, point);
}

void Controls::TouchAlert(int finger, TouchPhase phase, Vec2 point) {
  const std::optional<int> button = _alert->ButtonAt(point);
  // A finger must end on the button where it began. One that was already down when the alert
  // opened has no entry here, so its lifting answers nothing.
  if (phase == TouchPhase::Began) _buttonPressedByFinger[finger] = button;
  if (phase == TouchPhase::Ended && button && _buttonPressedByFinger[finger] == button) Alerts::Answer(*button);
}

void Controls::Back() {
  if (const Alert* alert = Alerts::Current()) {
    Alerts::Answer(int(alert->buttons.size()) - 1);
  } else {
    InputQueue::Back();
  }
}

void Controls::SetBackground(bool inBackground) {
  if (inBackground) InputQueue::CancelAll();
  _engine.SetPaused(inBackground);
}

void Controls::ShowCurrentAlert() {
  if (_alert) _alert->GetObject().SetActive(false).Destroy();
  _alert = nullptr;
  _buttonPressedByFinger.clear();
  if (const Alert* alert = Alerts::Current()) {
    // The game would miss the end of touches in progress, since their later phases go to the
    // panel.
    InputQueue::CancelAll();
    _alert = AlertPanel::Open(*alert);
  }
}

}  // namespace engine
