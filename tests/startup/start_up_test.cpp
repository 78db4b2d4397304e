/*
 * Checks what a start of the app does and leaves behind: the clips heard, the controllers, the
 * language and the reminder interval. Tests of sound and scenes go through a whole start, while
 * those with tables of cases restart and add an IntroScene to an object of their own, which makes
 * a round short. Settings and stored volumes are put in place before the restart that is to use
 * them.
 */
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/locale/catalogue.h"
#include "scenes/catalog.h"
#include "services/notification_controller.h"
#include "shell/audio/background_music.h"
#include "shell/custom_app_controller.h"
#include "shell/scene_transition.h"
#include "startup/intro_scene.h"
#include "support/game_test.h"
#include "toolkit/app_player_prefs.h"

using namespace engine;
using namespace EngineUtils;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage;

namespace {

using Names = std::set<std::string>;

class StartUpTest : public GameTest {
 protected:
  // Starts the app, and gives the clips that were heard on the way to the target scene.
  Names ClipsOfAStart() {
    settings.scene = "AudioTest";
    Restart();
    LaunchGame();
    Names heard;
    EXPECT_TRUE(StepUntil([&] {
      // Clips are gathered at each step, because one may have ended before the target scene opens.
      // The set takes a clip that sounds over many steps once.
      for (const std::string& clip : Service<AudioSystem>().AudibleClipNames()) heard.insert(clip);
      return Scenes::ActiveName() == settings.scene;
    }));
    return heard;
  }

  // The stored volume has to outlast the Restart in ClipsOfAStart, or the silent starts would be
  // heard.
  static void SwitchOff(AppStorageKey volume) { AppPlayerPrefs::SetFloat(AppSection::Core, volume, 0); }
};

TEST_F(StartUpTest, TheIntroIsHeardAndLeavesWhatLaterScenesExpect) {
  EXPECT_EQ(ClipsOfAStart(), (Names{"bg", "intro-1", "intro-2", "intro-3", "scene_transition"}));
  EXPECT_EQ(SceneTransition::_instance()->previouSceneName, "Intro");
  EXPECT_TRUE(CustomAppController::Instance->newGameLaunch);
  EXPECT_TRUE(Input::IsMultiTouchEnabled());
}

TEST_F(StartUpTest, AnAppWhoseSoundWasSwitchedOffStartsInSilence) {
  SwitchOff(AppStorageKey::SfxVolume);
  EXPECT_EQ(ClipsOfAStart(), Names{});
  EXPECT_FALSE(SoundManager::Audio::BackgroundMusic::IsBackgroundMusicMuted());

  // The effects are still off from the first half, so this start has both volumes at 0. With the
  // effects alone at 0 the start was silent too, but the music did not count as muted.
  SwitchOff(AppStorageKey::MusicVolume);
  EXPECT_EQ(ClipsOfAStart(), Names{});
  EXPECT_TRUE(SoundManager::Audio::BackgroundMusic::IsBackgroundMusicMuted());
}

TEST_F(StartUpTest, OpeningTheFirstSceneAgainDoublesNoController) {
  Start("AudioTest");
  // The app has already started, so the controllers exist when the intro runs a second time.
  Scenes::Load("Intro");
  Step(2);
  ASSERT_TRUE(Reach("MainMenu_Remaster")) << "the chosen scene is opened only once";
  for (const char* name :
       {SceneTransition::kObjectName, "[Notification Controller]", "[Rate Us Controller]", "Back Key", "Click Sound"}) {
    // Exactly one is wanted: a controller that was lost fails here like one that was doubled.
    EXPECT_EQ(std::ranges::count(Scenes::Top().Children(), name, &Object::name), 1) << name;
  }
}

TEST_F(StartUpTest, TheDeviceLanguageHoldsFromTheMomentOfCreation) {
  // The region is dropped, "fil" becomes "tl", and for the unknown "xx" the language set before,
  // Thai, stays.
  const std::pair<const char*, const char*> cases[] = {
      {"de-AT", "de"}, {"hr-HR", "hr"}, {"fil-PH", "tl"}, {"xx", "th"}};
  for (const auto& [tag, code] : cases) {
    settings.locale = tag;
    Restart();
    locale::SetCurrentLanguage("Thai");
    Object::Create("start-up").Add<IntroScene>();
    // No Step comes between Add and this check, so the language has to be set while the component
    // is added.
    EXPECT_EQ(locale::CurrentLanguageCode(), code) << tag;
  }
}

TEST_F(StartUpTest, OnlyFourNumbersChangeAReminderInterval) {
  constexpr int kHour = 3600;
  // The numbers are days, hours, minutes and seconds, and may have signs, leading spaces or values
  // beyond a day: " 2.-1.0.0" is 48 - 1 = 47 hours, "0. 1.+1.5" is 3600 + 60 + 5 seconds. Too few
  // or too many parts, an empty part or an overflow give 72 hours.
  const std::pair<const char*, int> cases[] = {
      {"0.36.0.0", 36 * kHour}, {" 2.-1.0.0", 47 * kHour}, {"0. 1.+1.5", kHour + 65}, {"1.2.3", 72 * kHour},
      {"1..2.3", 72 * kHour},   {"1..2.3.4", 72 * kHour},  {"1.2.3.4.", 72 * kHour},  {"9999999999.0.0.0", 72 * kHour},
  };
  for (const auto& [interval, seconds] : cases) {
    Restart();
    RegisterCatalog();
    auto& startUp = Object::Create("start-up").Add<IntroScene>();
    startUp.skeletonDataAsset = SkeletonData::Load("skeletons/mascot");
    startUp.firstNotificationInterval = interval;
    // The fields are set after Add, so the interval has to be read in this step and not at
    // creation.
    Step();
    EXPECT_EQ(Scenes::Find<NotificationController>()->firstNotificationTimer.TotalSeconds(), seconds) << interval;
  }
  // Five of the intervals fall back to 72 hours, yet the complaint is expected twice: a fallback
  // is not always reported.
  EXPECT_EQ(Logged("not correct entry firstNotificationInterval"), 2);
}

TEST_F(StartUpTest, TheMelodiesOfTheAudioScenesTakeTurns) {
  Start("AudioTest");
  Tap(Named("Menu melody"));
  Tap(Named("Game test"));
  ASSERT_TRUE(Reach("GameTest"));
  // The melody tapped in the scene before plays on across the change of scene.
  EXPECT_TRUE(IsHeard("menu-melody"));
  Tap(Named("Game melody"));
  Tap(Named("Random effect"));
  EXPECT_TRUE(IsHeard("game-melody"));
  EXPECT_FALSE(IsHeard("menu-melody"));
}

}  // namespace
