/*
 * Plays levels and returns to the menu to pin down when the game asks for a rating, in which form
 * on which store, and what happens with odd stored values. The tests share the stored score and
 * the time of the last prompt: finished levels raise the score, opening the menu is the moment of
 * decision, and a prompt sets the score back to zero. The device clock is shifted to let days
 * pass, so the store and locale have to be set before the start and the shift before the menu
 * opens.
 */
#include "services/rate_us.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/device/alerts.h"
#include "engine/device/scripted_device.h"
#include "engine/device/store_services.h"
#include "engine/store/prefs.h"
#include "support/game_test.h"
#include "support/level_player.h"

using namespace engine;
using EngineUtils::RateUs;

namespace {

constexpr int kDay = 24 * 60 * 60;
constexpr char kLastShown[] = "RateUsDialoguePreferencesKey_LastShownTime";

struct RateUsPrompt : GameTest {
  void FinishLevels(int count) {
    for (int i = 0; i < count; ++i) {
      Scenes::Load("animals-level-1");
      Step(2);
      LevelPlayer(*app).PlayToPopup();
      PressBack();
      ASSERT_TRUE(Reach("Gallery"));
    }
  }
  void OpenMenu() {
    Scenes::Load("MainMenu");
    Step(5);
  }
  // Tells a prompt by the score it resets, so it means something only after a level was finished
  // or a score was stored: an untouched score could be zero as well.
  static bool WasPrompted() { return RateUs::GetScore() == 0; }
};

struct OnEachStore : RateUsPrompt, testing::WithParamInterface<Store> {};

TEST_P(OnEachStore, ComesAfterTwoLevelsAndThenAfterTwelveMoreAndThreeDays) {
  settings.store = GetParam();
  Start();
  FinishLevels(1);
  OpenMenu();
  EXPECT_FALSE(WasPrompted());
  FinishLevels(1);
  OpenMenu();
  EXPECT_TRUE(WasPrompted());
  // Answering succeeds only where an alert is open, which tells Amazon's alert from the review
  // flow of the other stores.
  EXPECT_EQ(Alerts::Answer(1), GetParam() == Store::Amazon);

  ScriptedDevice::Current().clockShift = 3 * kDay;
  FinishLevels(11);
  OpenMenu();
  EXPECT_FALSE(WasPrompted()) << "one level short";
  FinishLevels(1);
  // The shift is assigned, not added up, so this turns the clock back from three days to two.
  // Twelve levels are now done and the time alone holds the prompt back.
  ScriptedDevice::Current().clockShift = 2 * kDay;
  OpenMenu();
  EXPECT_FALSE(WasPrompted()) << "one day short";
  ScriptedDevice::Current().clockShift = 3 * kDay;
  OpenMenu();
  EXPECT_TRUE(WasPrompted());

  // Two prompts make two launches on Google. On Amazon the first alert was answered above, so the
  // one still open belongs to the second prompt.
  EXPECT_EQ(ReviewFlow::LaunchCount(), GetParam() == Store::Google ? 2 : 0);
  EXPECT_EQ(Alerts::Current() != nullptr, GetParam() == Store::Amazon);
  EXPECT_TRUE(Device::Current().Opened().empty());
}

INSTANTIATE_TEST_SUITE_P(RateUsPrompt, OnEachStore, testing::Values(Store::Google, Store::Amazon, Store::Ios));

TEST_F(RateUsPrompt, TheAmazonAlertSpeaksTheLanguageAndOpensTheStore) {
  settings.store = Store::Amazon;
  settings.locale = "de-DE";
  // Stands in for two finished levels, so that the start itself brings the alert.
  Prefs::SetInt("RateUsDialogue_Score", 2);
  Start();
  ASSERT_TRUE(Alerts::Current());
  EXPECT_THAT(Alerts::Current()->title, testing::MatchesRegex("Den .*Vantoro.* genießen\\?"));
  EXPECT_EQ(Alerts::Current()->message, "Bitte bewerte es im Amazon.");
  Alerts::Answer(0);
  EXPECT_THAT(Device::Current().Opened(), testing::ElementsAre("amzn://apps/android?p=com.vantoro.picture.book"));
}

TEST_F(RateUsPrompt, AbsurdStoredValuesOverflowNothing) {
  Start();
  // The first two values are the ends of the signed 64-bit range. The fourth lies beyond it and
  // the last is no number: these two bring no prompt, yet they are replaced in the store like the
  // rest.
  const std::pair<const char*, bool> kCases[] = {{"-9223372036854775808", true},
                                                 {"9223372036854775807", true},
                                                 {"", true},
                                                 {"99999999999999999999", false},
                                                 {"soon", false}};
  for (const auto& [stored, prompts] : kCases) {
    Prefs::SetString(kLastShown, stored);
    Prefs::SetInt("RateUsDialogue_Score", INT_MAX);
    // One more than INT_MAX would overflow, so the score has to stay where it is.
    RateUs::instance->IncreamentScore(1);
    EXPECT_EQ(RateUs::GetScore(), INT_MAX);
    OpenMenu();
    EXPECT_EQ(WasPrompted(), prompts) << stored;
    EXPECT_NE(Prefs::GetString(kLastShown), stored);
  }
}

}  // namespace
