/*
 * Lets one lasting hub turn presses of the back key into events, spaced by a minimum wait.
 */
#include "shell/escape_button_click_handler.h"

#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace Vantoro::engine_utils::BackButton {

using namespace engine;

void EscapeButtonClickHandler::Created() {
  if (_instance) {
    enabled = false;
    return GetObject().Destroy();
  }
  _instance = this;
  GetObject().KeepAcrossScenes();
}

void EscapeButtonClickHandler::Update() {
  *_frameCounter += Time::Delta();
  // A press 0.5 seconds after the last event is dropped and does not restart the wait.
  if (!Input::BackPressed() || !EventSystem::Current() || _frameCounter <= FrameDelta) return;
  (*OnBackButtonClicked)();
  _frameCounter = 0;
}

}  // namespace Vantoro::engine_utils::BackButton
