/*
 * Checks the audio controller by its stored preferences, the codes it returns, the live sources
 * and the sound that comes out. The fixture creates the manager in Launch and loads one music clip
 * and one effect, and the tests then work through the manager's static controller. The expected
 * strings are complete stored values, so a change of the storage format fails a comparison. Codes
 * count up from 1, so a test that names a code depends on the plays made before it.
 */
#include <gmock/gmock.h>

#include "shell/audio/audio_manager.h"
#include "support/listening.h"

namespace EngineUtils::SoundManager::Audio {
namespace {

using namespace engine;
using testing::ElementsAre;

// Worked out from the format: 00 01000000 FFFFFFFF 01000000 00000000 (header), 04 01000000 (class record, id 1), the
// class name, 01000000 (one member), 07 "m_value", 00 (primitive), 01 or 0B (Boolean or Single), the value, 0B (end).
const std::string kTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
const std::string kFalse = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";
const std::string kOne = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";
const std::string kHalf = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAAA/Cw==";

const std::string kKey = "SoundManager.Audio.AudioController.";

class AudioControllerTest : public ListeningTest {
 protected:
  void Launch() override {
    ListeningTest::Launch();
    Object::Create("start-up").Add<AudioManager>();
    tune = AudioClip::Load("sounds/menu-melody");
    brush = AudioClip::Load("sounds/brush");
  }

  static std::string Stored(const std::string& name) { return Prefs::GetString(kKey + name); }
  static size_t SourceCount() { return Scenes::FindAll<AudioSource>().size(); }

  // Bound to the manager's static Ref and not a copy of it, so a controller put there by a restart
  // is seen here without fetching it again.
  Ref<AudioController>& controller = AudioManager::audioController;
  Ref<AudioClip> tune, brush;
};

TEST_F(AudioControllerTest, SettingsAreStoredAsBoxedValuesAndHoldAcrossARestart) {
  EXPECT_EQ(Stored("musicEnabled"), kTrue);
  EXPECT_EQ(Stored("soundVolume"), kOne);
  controller->SetMusicEnabled(false);
  controller->SetSoundVolume(0.5f);
  // 7 lies above the range and has to read back as 1 after the restart.
  controller->SetMusicVolume(7);
  EXPECT_EQ(Stored("musicEnabled"), kFalse);
  EXPECT_EQ(Stored("soundVolume"), kHalf);

  Restart();
  EXPECT_FALSE(controller->IsMusicEnabled());
  EXPECT_TRUE(controller->IsSoundEnabled());
  EXPECT_EQ(controller->SoundVolume(), 0.5f);
  EXPECT_EQ(controller->MusicVolume(), 1);
}

TEST_F(AudioControllerTest, AnUnreadableSettingGoesBackToItsDefaultAlone) {
  controller->SetMusicEnabled(false);
  // The texts fail at different stages: kTrue is a well-formed record of the wrong type, the
  // shortened kHalf is still valid Base64 but lacks its end byte, and NAN is a float that cannot
  // serve as a volume. musicEnabled stays false through the rounds, which shows that one bad key
  // does not reset another.
  for (const std::string& text : {std::string("not Base64!"), std::string(), std::string("AAAA"), kTrue,
                                  kHalf.substr(0, kHalf.size() - 4), ToStoredForm(NAN)}) {
    Prefs::SetString(kKey + "soundVolume", text);
    Restart();
    EXPECT_EQ(Stored("soundVolume"), kOne) << text;
    EXPECT_FALSE(controller->IsMusicEnabled());
  }
}

TEST_F(AudioControllerTest, EveryAssignmentToASavableValueIsAnnounced) {
  EXPECT_THROW(SavableValue<bool>("", true), std::invalid_argument);
  SavableValue<float> value("key", 1);
  int changes = 0;
  value.OnChanged.Add(*controller, [&] { ++changes; });
  // Assigning the value already held is announced too, hence 2 changes.
  value.SetValue(1);
  value.SetValue(0.5f);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(value.PrevValue(), 1);
}

TEST_F(AudioControllerTest, SwitchesAndVolumesAreHeard) {
  const auto brushLevel = [&](float proportion) {
    controller->PlayAudioClip2D(brush, proportion);
    return Rms(Listen(1));
  };
  // 1.5 has to count as 1: the ratio below is then 0.5 * 0.5 / 1 = 0.25, while an unclamped 1.5
  // would give about 0.17.
  const double full = brushLevel(1.5f);
  controller->SetSoundVolume(0.5f);
  EXPECT_NEAR(brushLevel(0.5f) / full, 0.25, 0.01);

  controller->SetSoundEnabled(false);
  // Played while sounds are off, yet heard at the end without a second play, so the switch mutes a
  // source and does not refuse it.
  controller->PlayAudioClip3D(brush, {0, 0}, 10, 1, true);
  EXPECT_LT(Loudness(), kSilent);
  controller->PlayMusicClip(tune);
  EXPECT_GT(Loudness(), kHeard);
  controller->SetMusicEnabled(false);
  EXPECT_LT(Loudness(), kSilent);
  controller->SetSoundEnabled(true);
  Step();
  EXPECT_THAT(Audible(), ElementsAre("brush"));
}

TEST_F(AudioControllerTest, ThePlayAfterASoundHasEndedSweepsItButNotAPausedOne) {
  EXPECT_EQ(controller->PlayMusicClip(tune), 1);
  EXPECT_EQ(controller->PlayAudioClip2D(brush), 2);
  EXPECT_EQ(controller->PlayAudioClip3D(brush, {1, 2}, 10), 3);
  EXPECT_EQ(controller->PlayAudioClip2D(nullptr), 4);
  controller->PausePlayingClip(1);
  StepSeconds(1);
  // 0 and 5 were never handed out, 1 is paused, and the rest have ended or had no clip.
  for (int code = 0; code <= 5; ++code) EXPECT_FALSE(controller->IsAudioClipCodePlaying(code)) << code;

  // This play triggers the sweep of the ended sources. Its own source is stopped at once, so after
  // a frame the paused music is the one left.
  controller->StopPlayingClip(controller->PlayAudioClip2D(brush));
  Step();
  EXPECT_EQ(SourceCount(), 1u);
  EXPECT_FALSE(Scenes::FindObject("Audio 3D source"));
  controller->ResumeClipIfInPause(1);
  EXPECT_TRUE(controller->IsMusicClipCodePlaying(1));

  controller->Dispose();
  EXPECT_LT(Loudness(), kSilent);
}

TEST_F(AudioControllerTest, OnlyA3DSoundCanBeMoved) {
  controller->SetSourcePositionTo(controller->PlayAudioClip3D(brush, {1, 2}, 10), {3, 4});
  EXPECT_EQ(Scenes::FindObject("Audio 3D source")->Position(), Vec2(3, 4));
  controller->SetSourcePositionTo(controller->PlayAudioClip2D(brush), {3, 4});
  EXPECT_EQ(Logged("try control 2d sound as 3d sound"), 1);
}

}  // namespace
}  // namespace EngineUtils::SoundManager::Audio
