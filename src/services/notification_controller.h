#pragma once

#include <string>

#include "engine/core/component.h"

namespace EngineUtils {

// Schedules two reminders whenever the app leaves the screen, and takes them back when it returns.
class NotificationController : public engine::Component {
 public:
  struct TimerStruct {
    int days = 0, hours = 0, minutus = 0, seconds = 0;

    int64_t TotalSeconds() const { return ((int64_t{days} * 24 + hours) * 60 + minutus) * 60 + seconds; }
  };

  TimerStruct firstNotificationTimer{3};
  TimerStruct repeatNotificationTimer{4};
  // The catalogue term of the title.
  std::string locAppTitleKey;
  // Kept for callers; what is scheduled comes from the per-language texts.
  std::string firstNotificationMessage = GetLocalizedText("instant-message", "english");
  std::string repeatedNotificationMessage = GetLocalizedText("later-message", "english");

  // `language` is a language's name; empty means the current one.
  static std::string GetLocalizedText(std::string_view nameOfText, std::string language = {});
  void Settings(TimerStruct firstNot, TimerStruct repNot, std::string firstMessage, std::string repeatedMessage);

 protected:
  void Start() override;
  void ApplicationPaused(bool paused) override;
  void ApplicationQuit() override { ApplicationPaused(true); }

 private:
  static constexpr char s_KeyToPermission[] = "REQUESTED";

  void RegisterForNotif();
  engine::Task RequestNotificationPermission();
  void ScheduleAndroidNotification(int64_t firstFireTime, int64_t repeatFireTime, std::string message, bool canRepeat);
};

struct NotificationSettings {
  int days = 0, hours = 0, minuts = 0, seconds = 0;
};

}  // namespace EngineUtils
