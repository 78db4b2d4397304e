/*
 * Asks the player to try again in an alert with a single button, whose callback is bound to the
 * top scene and only logs.
 */
#include "content/no_internet_alert.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/device/alerts.h"

using namespace engine;

void ShowNoInternetAlert() {
  const Callback<> closed(Scenes::Top(), [] { log::Info(""); });
  Alerts::Show({"NO INTERNET", "TRY AGAIN", {{"CLOSE", closed}}});
}
