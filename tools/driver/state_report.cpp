/*
 * Gathers what can be told about the running engine into JSON: one report of its state and one of
 * the stored preferences. ReportState asks each service in turn and leaves lists and counts that
 * need work to the helpers above it. Making the report is not purely reading, as the texts are
 * laid out to find their missing glyphs.
 */
#include "driver/state_report.h"

#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/device/alerts.h"
#include "engine/device/device.h"
#include "engine/device/notifications.h"
#include "engine/device/store_services.h"
#include "engine/locale/catalogue.h"
#include "engine/store/prefs.h"
#include "engine/text/text_block.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

Json Strings(const std::vector<std::string>& texts) { return Json::Array(texts.begin(), texts.end()); }

Json ReportAlert() {
  const Alert* alert = Alerts::Current();
  // Null stands for no alert, so a reader can tell it from an alert with empty texts.
  if (!alert) return {};
  Json::Array buttons;
  for (const Alert::Button& button : alert->buttons) buttons.emplace_back(button.label);
  return Json::Object{{"title", alert->title}, {"message", alert->message}, {"buttons", buttons}};
}

Json ReportNotifications() {
  Json::Array scheduled;
  for (const Notification& notification : Notifications::Scheduled()) {
    scheduled.emplace_back(Json::Object{{"title", notification.title},
                                        {"text", notification.text},
                                        {"inSeconds", notification.inSeconds},
                                        {"repeatSeconds", notification.repeatSeconds}});
  }
  return scheduled;
}

int CountObjects() {
  // Visit also passes the top object itself, which the start at -1 takes off again: four calls
  // give 3. Inactive objects count too.
  int belowTop = -1;
  Scenes::Top().Visit(true, [&](Object&) { ++belowTop; });
  return belowTop;
}

// Headless frames are not drawn, so a text that nothing has measured yet has not looked for its glyphs either.
int CountMissingGlyphs() {
  // Must run before the count is read, or glyphs missing from texts not yet measured would be left
  // out.
  for (TextBlock* text : Scenes::FindAll<TextBlock>()) text->Layout();
  return MissingGlyphCount();
}

}  // namespace

Json ReportState() {
  // A braced list is evaluated in order, so "faults" is read after the texts have been laid out
  // and includes whatever that logged.
  return Json::Object{
      {"frame", Time::Frame()},
      {"scene", Scenes::ActiveName()},
      {"language", locale::CurrentLanguageCode()},
      {"alert", ReportAlert()},
      {"opened", Strings(Device::Current().Opened())},
      {"reviews", ReviewFlow::LaunchCount()},
      {"notifications", ReportNotifications()},
      {"sounds", Strings(Service<AudioSystem>().AudibleClipNames())},
      {"objects", CountObjects()},
      {"tweens", tween::Count()},
      {"routines", Service<Scheduler>().Count()},
      {"missingGlyphs", CountMissingGlyphs()},
      {"faults", log::FaultCount()},
      {"quit", Application::IsQuitRequested()},
  };
}

Json ReportPrefs() {
  Json::Object values;
  for (const auto& [key, value] : Prefs::All()) {
    // Each value keeps its own type in the JSON. A type added to the preferences needs a
    // conversion to Json, or this will not compile.
    values.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  return values;
}
