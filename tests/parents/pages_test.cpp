/*
 * Checks what the parents' pages do when used: sound switches, question rows, the way back to the
 * menu, downloads and orientation. Each test drives the pages by taps and then looks at the
 * effect, in the audio system, the rotation rules or the objects shown. A second Visit stands for
 * a restart of the app and shows which choices are kept.
 */
#include "engine/audio/audio_system.h"
#include "engine/device/alerts.h"
#include "engine/device/auto_rotation.h"
#include "engine/render/image.h"
#include "parents_test.h"
#include "shell/audio/audio_clip_extensions.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/background_music.h"
#include "shell/scene_transition.h"
#include "toolkit/state_button.h"

using namespace engine;
using namespace testing;
using namespace EngineUtils::SoundManager::Audio;
using VantoroUtils::VTToolkitUIElements::UIKit::StateButton;

namespace {

class ParentsPagesTest : public ParentsTest {
 protected:
  // Plays music and an effect in each of the ways that the game does.
  std::vector<std::string> HeardOfEverything() {
    // Two music clips and two effects go through four separate routes, so a switch that misses one
    // route shows up by the name of its clip.
    AudioClipExtensions::PlayMusic(AudioClip::Load("sounds/game-melody"));
    BackgroundMusic::PlayMainMenuBackgroundMusic();
    StepSeconds(1.5f);
    // Effects start after the wait for the music and are listened to two frames later, while they
    // still sound.
    AudioClipExtensions::PlaySound(AudioClip::Load("sounds/shake"));
    AudioManager::audioController->PlayAudioClip2D(AudioClip::Load("sounds/gate-key"));
    Step(2);
    return Service<AudioSystem>().AudibleClipNames();
  }
};

TEST_F(ParentsPagesTest, MusicAndEffectsSwitchedOffStayOffAfterARestart) {
  Visit();
  Open("Settings");
  Press(Named("music-switch"));
  EXPECT_THAT(HeardOfEverything(), UnorderedElementsAre("shake", "gate-key"));
  Press(Named("sfx-switch"));
  EXPECT_THAT(HeardOfEverything(), IsEmpty());

  Visit();
  EXPECT_THAT(HeardOfEverything(), IsEmpty());
  Open("Settings");
  for (const char* name : {"music-switch", "sfx-switch"}) {
    // The pressed state means switched off, with the knob left of its centre.
    EXPECT_TRUE(Named(name).Get<StateButton>().IsPressedState());
    EXPECT_LT(Named(name).FindChild("knob")->Rect().anchoredPosition.x, 0);
    Press(Named(name));
  }
  EXPECT_THAT(HeardOfEverything(), IsSupersetOf({"game-melody", "menu-melody", "shake", "gate-key"}));
}

TEST_F(ParentsPagesTest, TheShippedSettingsHideDownloadsAndOrientation) {
  Visit();
  EXPECT_TRUE(IsShown("home-page"));
  EXPECT_FALSE(IsShown("Downloads"));
  Open("Settings");
  EXPECT_FALSE(IsShown("home-page") || IsShown("orientation-row"));
  Press(Named("notifications-row"));
  EXPECT_THAT(Opened(), ElementsAre(HasSubstr("NOTIFICATION_SETTINGS")));
}

TEST_F(ParentsPagesTest, AQuestionUnfoldsAndFoldsItsAnswer) {
  Visit();
  Open("FAQ");
  const Object& row = Named("questions").Child(1);
  // The first press unfolds the answer and the second folds it again.
  for (const bool open : {true, false}) {
    Press(row.Child(0));
    EXPECT_EQ(row.Child(1).IsActiveSelf(), open);
  }
}

TEST_F(ParentsPagesTest, TheBackKeyAndTheBackButtonReturnToTheMenuAndItsRotationRules) {
  Start();
  for (const bool byKey : {true, false}) {
    EngineUtils::SceneTransition::_instance()->LoadSceneWithTransition("ForParents");
    ASSERT_TRUE(Reach("ForParents"));
    // The parents' area may turn to portrait and the menu may not, so each way back has to restore
    // the menu's rule.
    EXPECT_TRUE(AutoRotation::Current().toPortrait);
    byKey ? PressBack() : Tap(Named("back"));
    ASSERT_TRUE(Reach("MainMenu_Remaster"));
    EXPECT_FALSE(AutoRotation::Current().toPortrait);
  }
}

TEST_F(ParentsPagesTest, ADownloadGoesOnASecondTapWithinTwoSeconds) {
  Visit("ForParentsDeveloper");
  Open("Downloads");
  Press(Named("animals"));
  // With the half second inside Press, 2.5 seconds have passed since the first tap. The next tap
  // therefore counts as a first one again, and only the third, a second later, deletes the pack.
  StepSeconds(2);
  Tap(Named("animals"));
  StepSeconds(1);
  Tap(Named("animals"));
  Step();
  EXPECT_FALSE(IsShown("animals"));

  Press(Named("delete-all"));
  // Nothing more goes until the alert is answered; its button 0 confirms.
  EXPECT_EQ(Named("packs").ChildCount(), 8);
  ASSERT_TRUE(Alerts::Answer(0));
  Step();
  EXPECT_EQ(Named("packs").ChildCount(), 0);

  PressLink(Named("help"), "contact_us");
  EXPECT_THAT(Opened(), ElementsAre(StartsWith("mailto:")));
}

TEST_F(ParentsPagesTest, TheChosenOrientationIsMarkedAndKept) {
  const auto isMarked = [](const char* name) { return Named(name).Get<StateButton>().IsPressedState(); };
  Visit("ForParentsDeveloper");
  Open("Settings");
  Press(Named("landscape"));
  EXPECT_TRUE(isMarked("landscape") && !isMarked("portrait"));
  Press(Named("portrait"));
  EXPECT_EQ(AutoRotation::Current().orientation, ScreenOrientation::Portrait);

  // Portrait was chosen last, so it must be the one marked after the restart.
  Visit("ForParentsDeveloper");
  Open("Settings");
  EXPECT_TRUE(isMarked("portrait") && !isMarked("landscape"));
}

}  // namespace
