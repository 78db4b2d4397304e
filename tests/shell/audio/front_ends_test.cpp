/*
 * Drives the static helpers that the app calls for sound and checks by ear which clips they leave
 * playing. The main fixture sets up the manager, the music, its mute listener and the click
 * handler in a first scene and then moves to a second, so its tests also show that these objects
 * survive a scene change. The helpers share one controller, so music started through one of them
 * can be muted through another. The last tests start without a manager.
 */
#include <gmock/gmock.h>

#include "shell/audio/audio_clip_extensions.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/background_music.h"
#include "shell/audio/button_click_handler.h"
#include "shell/audio/game_utility.h"
#include "shell/audio/mute_background_music_listener.h"
#include "shell/audio/sound_effect.h"
#include "support/listening.h"

namespace EngineUtils::SoundManager::Audio {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

Ref<AudioClip> Clip(const std::string& name) { return AudioClip::Load("sounds/" + name); }

// Goes through a first scene and on to another, as the app does.
class SoundFrontEndsTest : public ListeningTest {
 protected:
  void Launch() override {
    ListeningTest::Launch();
    Object::Create("start-up").Add<AudioManager>();
    Object::Create("music").Add<BackgroundMusic>();
    Object::Create("listener").Add<MuteBackgroundMusicListener>();
    Object::Create("click").Add<ButtonClickHandler>().clickSound = Clip("click");
    Step();
    // The second scene brings its own handler with another clip. The first has to win: a test
    // below expects "click" from the instance and no object called "copy".
    Scenes::Register("next", [] { Object::Create("copy").Add<ButtonClickHandler>().clickSound = Clip("brush"); });
    Scenes::Load("next");
    Step();
  }

  Ref<AudioController>& controller = AudioManager::audioController;
};

TEST_F(SoundFrontEndsTest, MutingSilencesAllMusicButNoEffectAndHoldsAcrossARestart) {
  std::vector<bool> announced;
  BackgroundMusic::SoundEndableSwitched.Add(*controller, [&](bool enabled) { announced.push_back(enabled); });
  AudioClipExtensions::PlayMusic(Clip("game-melody"), 1, true);
  BackgroundMusic::PlayMainMenuBackgroundMusic();
  EXPECT_GT(Loudness(), kHeard);

  BackgroundMusic::MuteBackgroundMusic(true);
  EXPECT_LT(Loudness(), kSilent);
  // An effect played while the music is muted has to be the one thing heard.
  ButtonClickHandler::Instance->PlayClickButtonSound();
  EXPECT_THAT(Audible(), ElementsAre("click"));
  EXPECT_FALSE(Scenes::FindObject("copy"));

  BackgroundMusic::MuteBackgroundMusic(false);
  StepSeconds(1);
  EXPECT_THAT(Audible(), ElementsAre("game-melody", "menu-melody"));

  BackgroundMusic::MuteBackgroundMusic(true);
  // The event carries whether music is enabled, the opposite of the argument: muting with true
  // announces false.
  EXPECT_THAT(announced, ElementsAre(false, true, false));
  Restart();
  EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
}

TEST_F(SoundFrontEndsTest, TheIfNotPlayingFormsReuseTheirEntry) {
  // The code stays the same while the clip plays, whereas plain PlaySound adds a second entry and
  // the clip is heard twice.
  const int sound = AudioClipExtensions::PlaySoundIfNotPlaying(Clip("brush"));
  EXPECT_EQ(AudioClipExtensions::PlaySoundIfNotPlaying(Clip("brush")), sound);
  EXPECT_NE(AudioClipExtensions::PlaySound(Clip("brush")), sound);
  EXPECT_THAT(Audible(), ElementsAre("brush", "brush"));
  // A null clip gives -1 here and takes no code, unlike the controller's own PlayAudioClip2D,
  // which hands out a code for null.
  EXPECT_EQ(AudioClipExtensions::PlayMusicIfNotPlaying(nullptr), -1);

  // A stopped clip keeps its entry: played again half a second after the stop, it returns the same
  // code. The two seconds that follow show that the earlier stop does not silence the new play.
  const int music = AudioClipExtensions::PlayMusicIfNotPlaying(Clip("menu-melody"));
  StepSeconds(1);
  AudioClipExtensions::Stop(Clip("menu-melody"));
  StepSeconds(0.5f);
  EXPECT_EQ(AudioClipExtensions::PlayMusicIfNotPlaying(Clip("menu-melody")), music);
  StepSeconds(2);
  EXPECT_THAT(Audible(), ElementsAre("menu-melody"));
}

TEST_F(SoundFrontEndsTest, TheMenuMelodyWaitsUnderTheGameMelody) {
  BackgroundMusic::PlayMainMenuBackgroundMusic();
  BackgroundMusic::PlayGameBackgroundMusic();
  // Asking twice must not layer a second copy over the first.
  BackgroundMusic::PlayGameBackgroundMusic();
  EXPECT_THAT(Audible(), ElementsAre("game-melody"));
  BackgroundMusic::PlayMainMenuBackgroundMusic();
  EXPECT_THAT(Audible(), ElementsAre("menu-melody"));
  // Code 1 went to the first play, the menu melody. That it plays again under this code shows that
  // it was paused and resumed, not started as a new entry.
  EXPECT_TRUE(controller->IsMusicClipCodePlaying(1));
  BackgroundMusic::PauseAllBackgroundMusics();
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(SoundFrontEndsTest, OneVoiceAndOneMusicPlayAtATime) {
  SoundEffect::PlaySound(controller, Clip("click"));
  SoundEffect::PlayVoice(controller, AudioClip::Load("localization/en/title-1"));
  SoundEffect::PlayVoice(controller, AudioClip::Load("localization/zh-TW/title-5"));
  SoundEffect::PlayMusic(controller, Clip("menu-melody"));
  SoundEffect::PlayMusic(controller, Clip("game-melody"));
  // Music that is already playing is left alone, and -111 is returned in place of a code.
  EXPECT_EQ(SoundEffect::PlayMusic(controller, Clip("game-melody")), -111);
  EXPECT_THAT(Audible(), ElementsAre("click", "title-5", "game-melody"));

  SoundEffect::StopAllSounds(controller);
  SoundEffect::StopAllVoice(controller);
  SoundEffect::StopAllMusic(controller);
  EXPECT_THAT(Audible(), IsEmpty());
  // The clip that was refused a moment ago is accepted again, so stopping also has to clear the
  // note of what is playing.
  SoundEffect::PlayMusic(controller, Clip("game-melody"));
  EXPECT_THAT(Audible(), ElementsAre("game-melody"));
}

using GameUtilityTest = ListeningTest;

// This fixture adds no AudioManager. Asking about muting has to work without one, and the first
// play has to create the controller that is read back here.
TEST_F(GameUtilityTest, MakesAControllerWhenThereIsNone) {
  EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());
  const int code = GameUtility::PlayAudioClip2D(Clip("click"));
  EXPECT_TRUE(AudioManager::audioController->IsAudioClipCodePlaying(code));
}

TEST_F(GameUtilityTest, ShufflingKeepsEveryIndex) {
  EXPECT_THAT(GameUtility::CreatingArrayWithShuffledIndices(0), IsEmpty());
  EXPECT_THAT(GameUtility::CreatingArrayWithShuffledIndices(4), testing::UnorderedElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace EngineUtils::SoundManager::Audio
