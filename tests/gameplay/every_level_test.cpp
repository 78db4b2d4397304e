/*
 * Plays each pack from its first level to its last in one app run, moving on through the popup's
 * next button as a player would. The saved flags are checked around each level, so a level that is
 * scored early, scored late or skipped shows up. The first two levels of a pack also leave shots
 * of four moments.
 */
#include "gameplay/level_packs.h"
#include "level_test.h"

using namespace engine;

namespace {

class EveryLevel : public LevelTest, public testing::WithParamInterface<std::string_view> {
 protected:
  void PlayWithShots(const std::string& name) {
    for (int dot = 0; dot < 6; ++dot) player.TapDot();
    StepSeconds(0.1f);
    KeepShot(name + "-1-dots");
    player.JoinDots();
    player.ScratchTop(0.4f);
    KeepShot(name + "-2-scratch");
    player.Scratch();
    for (const int piece : {1, 4}) player.PlacePiece(piece);
    StepSeconds(0.2f);
    KeepShot(name + "-3-puzzle");
    player.PlayToPopup();
    KeepShot(name + "-4-end");
  }
};

// On the narrowest screen, where the pieces have the least room, but for one level on a long phone.
TEST_P(EveryLevel, IsPlayedToItsPopupAndLeadsToTheNext) {
  const std::string pack(GetParam());
  Start(LevelName{pack, 1}.SceneName());
  for (int number = 1; number <= kLevelsPerPack; ++number) {
    const std::string scene = LevelName{pack, number}.SceneName();
    ASSERT_TRUE(Reach(scene));
    Screen::Resize(number == 2 ? 2400 : 1440, 1080);
    // The key has to be absent before play, or the 1 found afterwards would not prove that this
    // play stored it.
    EXPECT_FALSE(Prefs::HasKey(scene));
    number <= 2 ? PlayWithShots(scene) : player.PlayToPopup();
    EXPECT_EQ(Prefs::GetInt(scene), 1);
    // This stays unset after each popup, the last one included; the final next is what sets it.
    EXPECT_FALSE(Prefs::HasKey("ComingFromGame"));
    Tap(Named("next"));
  }
  EXPECT_EQ(Prefs::GetInt("ComingFromGame"), 1);
  EXPECT_TRUE(Reach("MainMenu_Remaster", 1));
}

INSTANTIATE_TEST_SUITE_P(Packs, EveryLevel, testing::ValuesIn(kLevelPacks),
                         [](const auto& pack) { return std::string(pack.param); });

}  // namespace
