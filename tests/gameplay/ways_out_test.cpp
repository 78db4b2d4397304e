#include "engine/input/event_system.h"
#include "engine/input/input_queue.h"
#include "gameplay/final_popup_controller.h"
#include "gameplay/level_manager.h"
#include "level_test.h"

using namespace engine;

namespace {

class WaysOut : public LevelTest {
 protected:
  static bool IsPopupShown() { return FinalPopupController::Instance->GetObject().Get<Canvas>().enabled; }

  void ExpectToStayInTheGallery() {
    ASSERT_TRUE(Reach("Gallery", 2));
    StepSeconds(2.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Gallery");
    EXPECT_FALSE(IsPopupShown());
  }
};

TEST_F(WaysOut, TheBackKeyLeadsToTheGalleryAtAnyMoment) {
  constexpr int kFramesBetweenTries = 25;
  struct Interrupted {};
  Start(kLevel);
  for (int moment = 1; !HasFailure(); moment += kFramesBetweenTries) {
    SCOPED_TRACE(moment);
    int frame = 0;
    try {
      // The key is deaf while the puzzle opens, so that stretch is played through.
      LevelPlayer([&] {
        Step();
        if (++frame >= moment && EventSystem::Current()) throw Interrupted();
      }).PlayToPopup();
      break;
    } catch (Interrupted) {
      PressBack();
    }
    ExpectToStayInTheGallery();
    InputQueue::CancelAll();
    Scenes::Load(kLevel);
    ASSERT_TRUE(Reach(kLevel));
  }
}

TEST_F(WaysOut, BackIsBlockedWhileThePuzzleOpensAndWorksAfterwards) {
  Start(kLevel);
  player.JoinDots();
  player.ScratchTop(1);
  StepSeconds(1);
  PressBack();
  Tap(Named("back"));
  StepSeconds(6);
  ASSERT_EQ(Scenes::ActiveName(), kLevel);
  Tap(Named("back"));
  ExpectToStayInTheGallery();
  EXPECT_FALSE(Prefs::HasKey(kLevel));
}

TEST_F(WaysOut, ReplayStartsAfreshAndEachFinishScores) {
  Start(kLevel);
  player.PlayToPopup();
  Tap(Named("replay"));
  StepSeconds(1.2f);
  EXPECT_EQ(Scenes::ActiveName(), kLevel);
  EXPECT_FALSE(IsPopupShown());
  player.JoinDots();
  player.ScratchTop(0.4f);
  StepSeconds(1);
  EXPECT_EQ(Game().CurrentStage(), GameController::kScratch);
  player.PlayToPopup();
  EXPECT_EQ(Prefs::GetInt("RateUsDialogue_Score"), 2);
}

TEST_F(WaysOut, ASecondPressOnNextIsIgnored) {
  Start(kLevel);
  player.PlayToPopup();
  Tap(Named("next"));
  Tap(Named("next"));
  ASSERT_TRUE(Reach("animals-level-2"));
  EXPECT_EQ(Logged("LOADING FROM BUILT IN"), 1);
}

TEST_F(WaysOut, BackCallsOffAPressOnNext) {
  Start(kLevel);
  player.PlayToPopup();
  Tap(Named("next"));
  PressBack();
  ExpectToStayInTheGallery();
}

TEST_F(WaysOut, ALevelThatIsNotThereLeadsToTheGallery) {
  EXPECT_EQ(LevelManager::BuildInScenes().size(), 108u);
  settings.builtIn = {"animals"};
  Start(kLevel);
  EXPECT_EQ(LevelManager::BuildInScenes().size(), 12u);
  Scenes::Load("space-level-1");
  ExpectToStayInTheGallery();
  EXPECT_EQ(Logged("\"space-level-1\" is missing or damaged"), 1);
}

}  // namespace
