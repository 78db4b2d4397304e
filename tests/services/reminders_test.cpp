/*
 * Follows the two reminders from the pause that schedules them to the return that cancels them,
 * and checks their times, their language and the interval that start-up hands over. Pausing the
 * app is what fills the schedule, so the tests pause before they read it. The list is ordered: the
 * single reminder comes first, the repeating one second. A last test checks on which store
 * analytics collection is enabled.
 */
#include <gmock/gmock.h>

#include "engine/device/notifications.h"
#include "engine/device/store_services.h"
#include "engine/locale/catalogue.h"
#include "engine/store/prefs.h"
#include "startup/initial_settings.h"
#include "support/game_test.h"

using namespace engine;

namespace {

constexpr int kDay = 24 * 60 * 60;

using Reminders = GameTest;

TEST_F(Reminders, TwoAreScheduledInTheBackgroundAndCancelledOnReturn) {
  Start();
  EXPECT_EQ(Prefs::GetInt("REQUESTED"), 1);
  EXPECT_EQ(Logged("Scheduled notifications cancelled"), 1) << "those of an earlier run";
  app->SetPaused(true);
  const std::vector<Notification> pair = Notifications::Scheduled();
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0].title, "Vantoro Picture Book");
  // The first comes once after three days. The second comes after seven and then every four, so on
  // days 7, 11, 15 and so on.
  EXPECT_EQ(std::pair(pair[0].inSeconds, pair[0].repeatSeconds), (std::pair<int64_t, int64_t>(3 * kDay, 0)));
  EXPECT_EQ(std::pair(pair[1].inSeconds, pair[1].repeatSeconds), (std::pair<int64_t, int64_t>(7 * kDay, 4 * kDay)));
  app->SetPaused(false);
  EXPECT_TRUE(Notifications::Scheduled().empty());

  // The pause above has already logged this text, so the quit is measured as a difference.
  const int before = Logged("Vantoro and his friends are waiting for you");
  Quit();
  EXPECT_EQ(Logged("Vantoro and his friends are waiting for you"), before + 2) << "quitting schedules both again";
}

TEST_F(Reminders, SpeakTheChildsLanguageOrEnglish) {
  const std::pair<const char*, const char*> kCases[] = {
      {"de-DE", "Vantoro ist gelangweilt. Besuche ihn!"},
      {"pt-BR", "O Vantoro está muito entediado. Que tal visitá-lo?"},
      {"zh-Hant-TW", "Vantoro很無聊。和他一起玩！"},
      {"pl-PL", "Vantoro and his friends are waiting for you"},
      {"lt-LT", "Vantoro and his friends are waiting for you"},
  };
  // The second reminder is read because its text differs by language here. The last two languages
  // get the English text, while the title still follows the current language code.
  for (const auto& [tag, later] : kCases) {
    settings.locale = tag;
    Start();
    app->SetPaused(true);
    EXPECT_EQ(Notifications::Scheduled().at(1).text, later) << tag;
    EXPECT_EQ(Notifications::Scheduled().at(1).title, locale::GetAppName(locale::CurrentLanguageCode()));
  }
}

// How start-up reads an interval is tested with start-up; here the interval has to reach the reminder.
TEST_F(Reminders, TheFirstComesAfterTheIntervalOfStartUp) {
  Scenes::Loaded().Add(Scenes::Top(), [](const std::string&, LoadMode) {
    Scenes::Find<EngineUtils::InitialSettings>()->firstNotificationInterval = "0.1.1.5";
  });
  LaunchGame();
  Step(2);
  app->SetPaused(true);
  EXPECT_EQ(Notifications::Scheduled().at(0).inSeconds, 3665);
}

using Telemetry = GameTest;

TEST_F(Telemetry, TheSdkCollectsOnGooglePlayOnly) {
  for (const Store store : {Store::Google, Store::Amazon, Store::Ios}) {
    settings.store = store;
    Start();
    EXPECT_EQ(AnalyticsSdk::IsCollectionEnabled(), store == Store::Google);
  }
}

}  // namespace
