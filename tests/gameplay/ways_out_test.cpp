/*
 * Tries the ways of leaving a level: the back key, the back button, replay and next, each also at
 * awkward moments. A press either starts a scene change or is refused, and the tests check which
 * scene opens, that no popup lies over it, and what was saved. Timing matters throughout, because
 * a delayed next can still be overruled while a change under way cannot.
 */
#include <gmock/gmock.h>

#include "engine/input/event_system.h"
#include "engine/input/input_queue.h"
#include "level_test.h"

using namespace engine;

namespace {

class WaysOut : public LevelTest {
 protected:
  // The scenes that open while `play` runs.
  static std::vector<std::string> OpenedWhile(const std::function<void()>& play) {
    std::vector<std::string> opened;
    // The handler writes to a local vector, so its subscription is tied to a listener that is
    // local too and is destroyed before the vector.
    const Tracked listener;
    Scenes::Loaded().Add(listener, [&](const std::string& scene, LoadMode) { opened.push_back(scene); });
    play();
    return opened;
  }

  void ExpectToStayInTheGallery() {
    ASSERT_TRUE(Reach("Gallery", 2));
    // The wait gives an ending that was already on its way time to show itself; neither its sound
    // nor the popup may turn up in the gallery.
    EXPECT_FALSE(StepUntil([] { return IsHeard("level-end"); }, 2.5f));
    EXPECT_EQ(Scenes::ActiveName(), "Gallery");
    EXPECT_FALSE(IsPopupShown());
  }
};

TEST_F(WaysOut, TheBackKeyLeadsToTheGalleryAtAnyMoment) {
  constexpr int kFramesBetweenTries = 25;
  struct Interrupted {};
  Start(kLevel);
  // The level is played again and again, broken off at frame 1, 26, 51 and so on, until a play
  // reaches the popup before its moment comes and the loop breaks.
  for (int moment = 1; !HasFailure(); moment += kFramesBetweenTries) {
    SCOPED_TRACE(moment);
    int frame = 0;
    try {
      // The key is deaf while the puzzle opens, so that stretch is played through.
      LevelPlayer([&] {
        Step();
        // Throwing is the way out of the player's nested gestures at an arbitrary frame. Without a
        // current event system the throw waits for the first frame that has one.
        if (++frame >= moment && EventSystem::Current()) throw Interrupted();
      }).PlayToPopup();
      break;
    } catch (Interrupted) {
      PressBack();
    }
    ExpectToStayInTheGallery();
    // The throw can strike in the middle of a gesture, and a finger left down would disturb the
    // next round.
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
  // Key and button are both tried one second into the opening; six seconds later the level must
  // still be there, so a refused press is not kept for later either.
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
  // Part of the card is scratched again after the replay. If the share from the first play still
  // counted, this could be enough to end the stage.
  player.ScratchTop(0.4f);
  StepSeconds(1);
  EXPECT_EQ(Game().CurrentStage(), GameController::kScratch);
  player.PlayToPopup();
  EXPECT_EQ(Prefs::GetInt("RateUsDialogue_Score"), 2);
}

TEST_F(WaysOut, ASecondPressOnNextIsIgnored) {
  Start(kLevel);
  player.PlayToPopup();
  // The first press decides. The second next and the replay must change nothing, so just one load
  // is logged in the end.
  for (const char* button : {"next", "next", "replay"}) Tap(Named(button));
  StepSeconds(0.8f);
  EXPECT_FALSE(IsPopupShown());
  EXPECT_EQ(Logged("LOADING FROM BUILT IN"), 0);
  ASSERT_TRUE(Reach("animals-level-2", 1));
  EXPECT_EQ(Logged("LOADING FROM BUILT IN"), 1);
}

// Until next has set off, the key calls it off. Once a move is under way, the key is refused, as touches are.
TEST_F(WaysOut, TheBackKeyOverrulesANextThatHasNotSetOffAndOneSceneOpensPerPress) {
  struct Case {
    const char* button;
    float delay;
    const char* scene;
  };
  // Next sets off somewhere between 0.8 and 1.1 seconds after the tap, while replay is already
  // under way at 0.2.
  const Case cases[] = {{"next", 0.1f, "Gallery"},
                        {"next", 0.8f, "Gallery"},
                        {"next", 1.1f, "animals-level-2"},
                        {"replay", 0.2f, kLevel}};
  Start(kLevel);
  for (const auto& [button, delay, scene] : cases) {
    SCOPED_TRACE(testing::Message() << button << " " << delay);
    player.PlayToPopup();
    const std::vector<std::string> opened = OpenedWhile([&] {
      Tap(Named(button));
      StepSeconds(delay);
      PressBack();
      StepSeconds(3);
    });
    // The list must match exactly, so a second scene opened by the same press fails the test as
    // well.
    EXPECT_THAT(opened, testing::ElementsAre(scene));
    EXPECT_FALSE(IsPopupShown());
    Open(kLevel);
  }
}

TEST_F(WaysOut, ALevelThatIsNotThereLeadsToTheGallery) {
  settings.builtIn = {"animals"};
  Start(kLevel);
  Scenes::Load("space-level-1");
  ExpectToStayInTheGallery();
  EXPECT_EQ(Logged("\"space-level-1\" is missing or damaged"), 1);
}

TEST_F(WaysOut, NextAtTheEndOfAPackGoesStraightToTheMenu) {
  Start("animals-level-12");
  player.PlayToPopup();
  Tap(Named("next"));
  // 0.6 seconds is shorter than the delay of a next within a pack, which has not set off at 0.8.
  ASSERT_TRUE(Reach("MainMenu_Remaster", 0.6f));
  EXPECT_FALSE(IsPopupShown());
  EXPECT_EQ(Prefs::GetInt("ComingFromGame"), 1);
}

TEST_F(WaysOut, TheBackKeyRightAfterTheLastNextLeavesTheMenuToMoveOn) {
  Start("animals-level-12");
  player.PlayToPopup();
  const std::vector<std::string> opened = OpenedWhile([&] {
    Tap(Named("next"));
    StepSeconds(0.3f);
    PressBack();
    StepSeconds(3);
  });
  EXPECT_THAT(opened, testing::ElementsAre("MainMenu_Remaster"));
  // The flag is back at 0 because the menu has acted on it; the key press must not have stopped
  // that.
  EXPECT_EQ(Prefs::GetInt("ComingFromGame"), 0);
}

TEST_F(WaysOut, TheBackKeyInThePopupsFirstFrameDoesNotLeaveItOverTheGallery) {
  Start(kLevel);
  PlayToPuzzle();
  player.SolvePuzzle();
  // Stepping stops at the very frame in which the popup appears, so the key arrives before
  // anything else can happen.
  ASSERT_TRUE(StepUntil(IsPopupShown));
  PressBack();
  ExpectToStayInTheGallery();
}

TEST_F(WaysOut, NextLeadsToTheGalleryWhenItsLevelIsNeitherBuiltInNorCached) {
  Start("animals-level-12");
  // Claiming a thirteenth level makes next ask for one that does not exist, instead of going to
  // the menu.
  FinalPopupController::Instance->levelsCountInEachPack = 13;
  player.PlayToPopup();
  Tap(Named("next"));
  ExpectToStayInTheGallery();
}

}  // namespace
