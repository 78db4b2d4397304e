/*
 * Plays clips through the jukebox's three lists and checks what can be heard after fades, volume
 * changes, a scene load and a pause. The lists are used by static calls, with no jukebox object in
 * the tests. Only the fade test measures levels over time; the others mostly ask which clips are
 * audible.
 */
#include "engine/audio/jukebox.h"

#include <gmock/gmock.h>

#include "support/listening.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class JukeboxTest : public ListeningTest {
 protected:
  static Ref<AudioClip> Clip(const std::string& name) { return AudioClip::Load("sounds/" + name); }
};

TEST_F(JukeboxTest, MusicFadesInAndOutOverASecond) {
  // Records eleven quarter seconds and asks for the music to stop just before the seventh.
  const auto quarters = [&](Jukebox::List list) {
    Jukebox::Play(list, Clip("game-melody-3"));
    std::vector<double> levels;
    for (int quarter = 0; quarter < 11; ++quarter) {
      if (quarter == 6) Jukebox::StopAllMusic();
      levels.push_back(Rms(Listen(0.25f)));
    }
    return levels;
  };
  const auto faded = quarters(Jukebox::kMusic);
  EXPECT_FALSE(Jukebox::Find(Clip("game-melody-3")));
  // The stop does not touch this list, so the same clip gives an unfaded reference. Dividing by it
  // leaves the gain alone, without the clip's own rise and fall.
  const auto plain = quarters(Jukebox::kSounds);

  // Four quarters of fading in, two at full level, four of fading out from the stop, and then
  // silence.
  const double gains[] = {0.35, 0.6, 0.8, 0.93, 1, 1, 0.93, 0.8, 0.6, 0.35, 0};
  for (size_t i = 0; i < faded.size(); ++i) EXPECT_NEAR(faded[i] / plain[i], gains[i], 0.08) << i;
}

TEST_F(JukeboxTest, EachListHasItsOwnVolume) {
  Jukebox::Play(Jukebox::kMusic, Clip("menu-melody"));
  Jukebox::Play(Jukebox::kSounds, Clip("brush"), {.loop = true});
  Jukebox::Play(Jukebox::kUiSounds, Clip("click"), {.loop = true});
  Step();
  Jukebox::SetVolume(Jukebox::kSounds, 0);
  // A list at volume 0 drops out of the audible clips, while the others play on.
  EXPECT_THAT(Audible(), ElementsAre("menu-melody", "click"));
  Jukebox::SetVolume(Jukebox::kMusic, 0);
  EXPECT_THAT(Audible(), ElementsAre("click"));
  Jukebox::SetVolume(Jukebox::kUiSounds, 0);
  EXPECT_LT(Loudness(), kSilent);
}

TEST_F(JukeboxTest, ASceneLoadKeepsPersistentEntriesAndThoseOfTheNewScene) {
  // This entry starts while the new scene is being built, so it belongs to that scene and stays.
  // "level-end" is neither of the new scene nor persistent, and goes.
  Scenes::Register("next", [] { Jukebox::Play(Jukebox::kMusic, Clip("game-melody")); });
  Jukebox::Play(Jukebox::kMusic, Clip("menu-melody"), {.persist = true});
  Jukebox::Play(Jukebox::kSounds, Clip("level-end"));
  Scenes::Load("next");
  Step(2);
  EXPECT_THAT(Audible(), ElementsAre("menu-melody", "game-melody"));
}

TEST_F(JukeboxTest, MusicStoppedWhilePausedDoesNotComeBack) {
  Jukebox::Play(Jukebox::kMusic, Clip("menu-melody"));
  StepSeconds(1);
  Jukebox::PauseAllMusic();
  // The stop falls while the music stands still, so the resume that follows must find nothing to
  // bring back.
  Jukebox::StopAllMusic();
  Jukebox::ResumeAllMusic();
  EXPECT_THAT(Audible(), IsEmpty());
}

}  // namespace
}  // namespace engine
