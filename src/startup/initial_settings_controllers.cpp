// The controllers that start-up makes for the whole run.

#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "services/notification_controller.h"
#include "services/rate_us.h"
#include "shelf/shelf_data.h"
#include "shell/audio/background_music.h"
#include "shell/scene_transition.h"
#include "startup/initial_settings.h"

namespace EngineUtils {

using namespace engine;

namespace {

// Null when an object of that name exists already.
template <class T>
T* CreateOnce(const char* objectName) {
  // The name alone is compared, so an existing object counts even without a T on it. Callers that
  // go on to configure the result must check for null.
  return Scenes::FindObject(objectName) ? nullptr : &Object::Create(objectName).Add<T>();
}

// Leaves the timer as it is unless the interval is four numbers.
void ReadTimer(std::string_view interval, std::string_view fieldName, NotificationController::TimerStruct& timer) {
  const std::vector<std::string> parts = SplitList(interval, '.');
  if (parts.size() != 4) return;
  std::vector<int> numbers;
  for (const std::string& part : parts) {
    const auto number = ParseNumber<int>(part);
    if (!number) return log::Info("not correct entry {}", fieldName);
    numbers.push_back(*number);
  }
  // Assigned only after the last part has parsed, so an entry such as 3.x.0.0 can't leave a
  // half-written timer.
  timer = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

void InitialSettings::CreateSceneTransition() {
  // CreateFromResource gives its object this name, so a controller made earlier through _instance
  // is found as well.
  if (!Scenes::FindObject(SceneTransition::kObjectName)) SceneTransition::CreateFromResource();
}

void InitialSettings::CreateShelfData() { CreateOnce<Shelf::ShelfData>("[Shelf Data Controller]"); }

void InitialSettings::CreateBackgroundMusic() {
  CreateOnce<SoundManager::Audio::BackgroundMusic>("[Background Music Controller]");
}

void InitialSettings::CreateLocalNotification() {
  auto* reminders = CreateOnce<NotificationController>("[Notification Controller]");
  // A controller that was there before keeps the title and timers it has.
  if (!reminders) return;
  reminders->locAppTitleKey = locAppTitleKey;
  ReadTimer(firstNotificationInterval, "firstNotificationInterval", reminders->firstNotificationTimer);
  ReadTimer(repeatNotificationInterval, "repeatNotificationInterval", reminders->repeatNotificationTimer);
}

void InitialSettings::CreateRateUpController() { Object::Create("[Rate Us Controller]").Add<RateUs>(); }

}  // namespace EngineUtils
