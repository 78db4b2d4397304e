/*
 * An integer in Prefs serves as the gate: Update closes it on a press and ResetLater opens it
 * again.
 */
#include "startup/on_screen_clicked.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/store/prefs.h"

using namespace engine;

namespace {

constexpr const char* kTouchedKey = "firstTouch";
constexpr float kQuietSeconds = 6;

}  // namespace

// A run that ended in the quiet time may have left a 1 behind, with no routine to clear it.
void OnScreenClicked::Start() { Prefs::SetInt(kTouchedKey, 0); }

void OnScreenClicked::Update() {
  if (!Input::PrimaryPressed() || Prefs::GetInt(kTouchedKey) != 0) return;
  log::Info("Clicking");
  Prefs::SetInt(kTouchedKey, 1);
  StartRoutine(ResetLater());
}

Task OnScreenClicked::ResetLater() {
  co_await Seconds(kQuietSeconds);
  log::Info("Resetting");
  Prefs::SetInt(kTouchedKey, 0);
}
