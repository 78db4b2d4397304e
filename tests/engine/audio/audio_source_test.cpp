/*
 * Records what the mixer puts out and compares it with the decoded clip, by sample or by loudness.
 * Sources are made on fresh objects by SourceOf, Listen captures a stretch of sound, and Audible
 * names the clips that can be heard. Where the exact samples don't matter, ratios of loudness are
 * compared, so that the clip's own level cancels out.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/ogg_reader.h"
#include "support/listening.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioSourceTest : public ListeningTest {
 protected:
  static AudioSource& SourceOf(std::string_view path) {
    auto& source = Object::Create("speaker").Add<AudioSource>();
    source.clip = AudioClip::Load(path);
    return source;
  }

  static Samples Decoded(const AudioClip& clip, float volume, int times = 1) {
    // Room for ten seconds at 44100 frames a second. The reader reports how many frames it filled,
    // and the rest is cut off; a longer clip would come out short.
    std::vector<OggReader::Frame> frames(10 * 44100);
    frames.resize(OggReader(*clip.ogg).Read(frames));
    Samples samples;
    // The passes are laid end to end, just as a loop without a gap sounds.
    while (times-- > 0) {
      for (const auto [left, right] : frames)
        samples.insert(samples.end(), {left * volume / 32768, right * volume / 32768});
    }
    return samples;
  }

  // The mixer delays its output by a few frames at most.
  static float LargestDifference(const Samples& mixed, const Samples& expected) {
    float best = 1;
    // Samples alternate left and right, so the delay grows by two to keep the channels matched.
    // The recording must be longer than the expected part by up to 254 samples, or at() throws.
    for (size_t delay = 0; delay < 256; delay += 2) {
      float largest = 0;
      for (size_t i = 0; i < expected.size(); ++i)
        largest = std::max(largest, std::abs(mixed.at(i + delay) - expected[i]));
      best = std::min(best, largest);
    }
    return best;
  }
};

TEST_F(AudioSourceTest, TheMixIsTheClipAtItsVolumeAndLoopsWithoutAGap) {
  AudioSource& source = SourceOf("sounds/brush");
  source.volume = 0.5f;
  source.loop = true;
  source.Play();
  EXPECT_LT(LargestDifference(Listen(2), Decoded(*source.clip, 0.5f, 3)), 0.001f);

  source.Stop();
  EXPECT_LT(Loudness(), kSilent);
}

TEST_F(AudioSourceTest, PausingAndTheBackgroundHoldThePlace) {
  AudioSource& source = SourceOf("sounds/level-end");
  source.Play();
  Samples heard = Listen(0.5f);
  // The first round pauses the source itself, the second the whole app.
  for (const bool inBackground : {false, true}) {
    inBackground ? app->SetPaused(true) : source.Pause();
    EXPECT_LT(Rms(Listen(4)), kSilent);
    EXPECT_THAT(Audible(), IsEmpty());
    inBackground ? app->SetPaused(false) : source.UnPause();
    EXPECT_THAT(Audible(), ElementsAre("level-end"));
    std::ranges::copy(Listen(0.5f), std::back_inserter(heard));
  }
  Samples expected = Decoded(*source.clip, 1);
  // The three half seconds heard are joined and compared with the clip's first 1.5 seconds. Had
  // the clip moved on during the silence, other parts of it would have been recorded.
  expected.resize(heard.size());
  EXPECT_NEAR(Rms(heard), Rms(expected), 0.001);
}

TEST_F(AudioSourceTest, AClipLastsItsLengthOverItsPitch) {
  AudioSource& source = SourceOf("sounds/level-end");
  source.pitch = 2;
  source.Play();
  // At pitch 2 the clip takes half its length, and the two checks stand 0.05 seconds before and
  // after that moment.
  StepSeconds(source.clip->length / 2 - 0.05f);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Loudness(), kSilent);
}

TEST_F(AudioSourceTest, ASpatialSourceComesFromItsSideAndFadesWithDistance) {
  Object::Create("ear").At({10, 0}).Add<AudioListener>();
  AudioSource& source = SourceOf("sounds/brush");
  source.spatial = true;
  source.maxDistance = 4;
  const auto heardAt = [&](float x) {
    // The listener stands at 10, so x is the offset from the ear.
    source.GetObject().At({10 + x, 0});
    source.Play();
    return Listen(1);
  };
  const Samples near = heardAt(2);
  EXPECT_GT(Rms(near, kRight), 2 * Rms(near, kLeft));
  // Twice the distance, 4 instead of 2, gives half the loudness, now on the left.
  EXPECT_NEAR(Rms(heardAt(-4), kLeft) / Rms(near, kRight), 0.5, 0.02);
  // Ten times the maximum distance sounds no fainter than the maximum itself: the fading stops
  // there.
  EXPECT_NEAR(Rms(heardAt(40), kRight) / Rms(near, kRight), 0.5, 0.02);
}

TEST_F(AudioSourceTest, AFloodOfEffectsSparesTheMusicAndEndsWithItsObject) {
  AudioSource& music = SourceOf("sounds/menu-melody");
  music.priority = 0;
  music.Play();
  AudioSource& effects = SourceOf("sounds/click");
  // The music set its priority to 0 while the effects keep their default, and it has to outlast
  // 300 sounds started at once.
  for (int i = 0; i < 300; ++i) effects.PlayOneShot(effects.clip);
  Step();
  effects.GetObject().Destroy();
  Step();
  EXPECT_THAT(Audible(), ElementsAre("menu-melody"));
  StepSeconds(1);
  EXPECT_GT(Loudness(), kHeard);
}

TEST_F(AudioSourceTest, AMissingOrDamagedClipIsNullAndPlaysNothing) {
  const TempDir resources;
  // The click is read while the usual resource folder is still in use; the new folder counts from
  // the restart on.
  std::ofstream(resources.Path() / "cut.ogg") << AudioClip::Load("sounds/click")->ogg->substr(0, 200);
  settings.resourceDir = resources.Path();
  Restart();

  EXPECT_FALSE(AudioClip::Find("absent"));
  expectedFaults = 1;
  AudioSource& source = SourceOf("cut");
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
