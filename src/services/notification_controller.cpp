/*
 * Schedules a one-time and a repeating reminder when the app is paused or quits, and cancels both
 * when it starts or resumes. The texts come from the table for the current language, with English
 * for a blank one. Start asks for permission and registers the channel that the reminders are
 * scheduled on.
 */
#include "services/notification_controller.h"

#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/device/notifications.h"
#include "engine/locale/catalogue.h"
#include "engine/store/prefs.h"
#include "services/notification_localized_texts.h"

namespace EngineUtils {

using namespace engine;

namespace {

constexpr char kChannelId[] = "channel_id";
constexpr int kDefaultImportance = 3;

std::string TextOrEnglish(std::string_view nameOfText) {
  const std::string text = NotificationController::GetLocalizedText(nameOfText);
  return text.empty() ? NotificationController::GetLocalizedText(nameOfText, "english") : text;
}

}  // namespace

// The name is lowered to match the keys of the table. An unknown text name gives an empty string,
// and so does a language without a translation; the fallback to English is in TextOrEnglish.
std::string NotificationController::GetLocalizedText(std::string_view nameOfText, std::string language) {
  if (language.empty()) language = locale::CurrentLanguage();
  const auto& texts = NotificationLocalizedTexts::textsByLanguage.Lookup(AsciiLower(language));
  if (nameOfText == "instant-message") return texts.instant;
  return nameOfText == "later-message" ? texts.later : "";
}

// Just stores the values; new timers take effect at the next pause.
void NotificationController::Settings(TimerStruct firstNot, TimerStruct repNot, std::string firstMessage,
                                      std::string repeatedMessage) {
  firstNotificationTimer = firstNot;
  repeatNotificationTimer = repNot;
  firstNotificationMessage = std::move(firstMessage);
  repeatedNotificationMessage = std::move(repeatedMessage);
}

void NotificationController::Start() {
  GetObject().KeepAcrossScenes();
  RegisterForNotif();
  // A start is a return too: the pair that the last run left must not go off while the child plays.
  ApplicationPaused(false);
}

void NotificationController::RegisterForNotif() {
  StartRoutine(RequestNotificationPermission());
  Notifications::RegisterChannel({kChannelId, "Default Channel", "Generic notifications", kDefaultImportance});
}

Task NotificationController::RequestNotificationPermission() {
  if (Prefs::GetInt(s_KeyToPermission) == 1) co_return;
  Notifications::RequestPermission();
  co_await Until([] { return Notifications::Permission() != PermissionStatus::Pending; });
  // Reached after any answer, a refusal included, so the question is not repeated. If the app ends
  // while it is pending, the next start asks again.
  Prefs::SetInt(s_KeyToPermission, 1);
}

void NotificationController::ApplicationPaused(bool paused) {
  // Cancelling first keeps a quit that follows a pause from scheduling a second pair.
  Notifications::CancelAllDisplayed();
  Notifications::CancelAllScheduled();
  if (!paused) return;
  const int64_t first = firstNotificationTimer.TotalSeconds();
  const int64_t repeat = repeatNotificationTimer.TotalSeconds();
  ScheduleAndroidNotification(first, repeat, TextOrEnglish("instant-message"), false);
  // With the default timers of 3 and 4 days, the first reminder comes after 259200 seconds, and
  // this one after 604800, on day 7, then every 345600: days 11, 15 and so on.
  ScheduleAndroidNotification(first + repeat, repeat, TextOrEnglish("later-message"), true);
}

void NotificationController::ScheduleAndroidNotification(int64_t firstFireTime, int64_t repeatFireTime,
                                                         std::string message, bool canRepeat) {
  Notifications::Schedule({.title = locale::Translate(locAppTitleKey),
                           .text = std::move(message),
                           .smallIcon = "icon_grey",
                           .largeIcon = "icon_large",
                           .inSeconds = firstFireTime,
                           .repeatSeconds = canRepeat ? repeatFireTime : 0},
                          kChannelId);
}

}  // namespace EngineUtils
