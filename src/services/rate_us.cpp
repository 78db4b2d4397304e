/*
 * Counts a score and, once it reaches a threshold, asks for a review through the store's own flow
 * on Android or an alert on Amazon. Score, prompt flag and time of the last prompt live in the
 * preferences, so they outlast the run. ShowRateUsPopup is where the interval between prompts is
 * kept.
 */
#include "services/rate_us.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/parse_number.h"
#include "engine/core/settings.h"
#include "engine/device/alerts.h"
#include "engine/device/device.h"
#include "engine/device/store_services.h"
#include "engine/store/prefs.h"
#include "services/rate_us_localization.h"
#include "toolkit/platform_utils.h"

namespace EngineUtils {

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils;

namespace {

constexpr double kSecondsBetweenPrompts = 3 * 24 * 60 * 60;

}  // namespace

void RateUs::Start() {
  if (instance) return;
  instance = *this;
  GetObject().KeepAcrossScenes();
}

void RateUs::IncreamentScore(int increment) {
  // The sum is made in 64 bits and then clamped, so INT_MAX plus 1 stays INT_MAX instead of
  // overflowing.
  SetScore(int(std::clamp<int64_t>(int64_t{GetScore()} + increment, INT_MIN, INT_MAX)));
}

void RateUs::ShowIfNeeded(int firstScore, int repeatedScore) {
  // The flag means that a prompt was made, not that a rating was given. With thresholds 5 and 10,
  // the first prompt needs a score of 5 and later ones 10.
  if (GetScore() >= (GetRated() ? repeatedScore : firstScore)) ShowRateUsPopup(true);
}

void RateUs::ShowRateUsPopup(bool isCounter) {
  log::Info("ShowRateUsPopup is called");
  const int64_t now = Device::Current().UnixTime();
  // Either way round, so that a clock that was once set far ahead does not hold the prompt back for years.
  if (std::abs(double(now) - double(LastShownTime(now))) < kSecondsBetweenPrompts) {
    // The score is kept here, so the next ShowIfNeeded can still prompt once the three days,
    // 259200 seconds, are over.
    return log::Info("Short time Show Popup not shown");
  }
  // Recorded before the platform is asked, so a review that fails still starts a new interval and
  // a new count.
  Prefs::SetString(RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
  SetRated(true);
  SetScore(0);
  log::Info("Show Popup");
  if (Utils::GetPlatform() == AppPlatform::Android) RequestReviewAndroid();
  if (Utils::GetPlatform() == AppPlatform::Amazon) StartRoutine(RequestReviewAmazon(isCounter));
}

// No stored time gives 0, which lets the first prompt through. An unreadable one is replaced by
// `now`, so the difference is 0 and the full interval starts again.
int64_t RateUs::LastShownTime(int64_t now) {
  const std::string stored = Prefs::GetString(RateUsDialoguePreferencesKey_LastShownTime);
  if (stored.empty()) return 0;
  if (const auto time = ParseNumber<int64_t>(stored)) return *time;
  Prefs::SetString(RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
  log::Error("Failed to parse lastTimeShown!");
  return now;
}

// The flow has two steps: the launch needs the info that the request delivers, so it happens in
// the callback. Called directly, this skips the interval and records nothing.
void RateUs::RequestReviewAndroid() {
  const auto launch = [](ReviewInfo info) {
    if (info.error != ReviewError::NoError) return log::Info("!!!Fucking error: {}", NameOf(info.error));
    ReviewFlow::Launch(info);
  };
  ReviewFlow::Request({*this, launch});
}

Task RateUs::RequestReviewAmazon(bool isCounter) {
  if (!isCounter) co_await Seconds(1);
  const auto openStore = [] {
    Device::Current().OpenUrl("amzn://apps/android?p=" + Settings::Current().applicationId);
  };
  // Just the first button has an action, opening the app's store page.
  Alerts::Show({RateUsLocalization::GetDefaultLanguageRateUsTitle(),
                RateUsLocalization::GetDefaultLanguageRateUsDescription(),
                {{RateUsLocalization::GetDefaultLanguageRateUsNow(), {*this, openStore}},
                 {RateUsLocalization::GetDefaultLanguageRateUsLater()}}});
}

int RateUs::GetScore() { return Prefs::GetInt(RateUsDialoguePreferencesKey_Score); }
void RateUs::SetScore(int score) { Prefs::SetInt(RateUsDialoguePreferencesKey_Score, score); }
bool RateUs::GetRated() { return Prefs::GetInt(RateUsDialoguePreferencesKey_Rated) == 1; }
void RateUs::SetRated(bool rated) { Prefs::SetInt(RateUsDialoguePreferencesKey_Rated, rated ? 1 : 0); }

}  // namespace EngineUtils
