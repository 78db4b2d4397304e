#pragma once

#include "engine/core/component.h"

namespace EngineUtils {

// Asks the parent for a rating once enough levels have been finished, and at most every three days.
class RateUs : public engine::Component {
 public:
  static inline engine::Ref<RateUs> instance;

  void IncreamentScore(int increment);
  void ShowIfNeeded(int firstScore, int repeatedScore);
  // Unless `isCounter`, the Amazon alert comes a second later.
  void ShowRateUsPopup(bool isCounter);
  void RequestReviewAndroid();
  static int GetScore();

 protected:
  void Start() override;

 private:
  static constexpr char RateUsDialoguePreferencesKey_Score[] = "RateUsDialogue_Score";
  static constexpr char RateUsDialoguePreferencesKey_Rated[] = "RateUsDialogue_Rated";
  static constexpr char RateUsDialoguePreferencesKey_LastShownTime[] = "RateUsDialoguePreferencesKey_LastShownTime";

  static void SetScore(int score);
  static void SetRated(bool rated);
  static bool GetRated();
  static int64_t LastShownTime(int64_t now);
  engine::Task RequestReviewAmazon(bool isCounter);
};

}  // namespace EngineUtils
