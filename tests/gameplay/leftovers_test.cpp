/*
 * Checks that playing all levels in one run leaves no objects, tweens or routines behind. The same
 * level is played and counted before and after the tour, so two equal scenes are compared and a
 * difference can only come from what lay in between.
 */
#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "engine/tween/tweens.h"
#include "gameplay/level_packs.h"
#include "level_test.h"

using namespace engine;

namespace {

class Leftovers : public LevelTest {
 protected:
  void Play(const std::string& level) {
    Scenes::Load(level);
    Step();
    ASSERT_TRUE(Reach(level));
    player.PlayToPopup();
  }

  // Objects, tweens and routines, once the first level has been played and has come to rest.
  std::array<size_t, 3> CountAfterFirstLevel() {
    Play(kLevel);
    // Ten seconds let the popup's own tweens and routines finish, which would otherwise make the
    // counts depend on timing.
    StepSeconds(10);
    size_t objects = 0;
    Scenes::Top().Visit(true, [&](Object&) { ++objects; });
    return {objects, size_t(tween::Count()), size_t(Service<Scheduler>().Count())};
  }
};

TEST_F(Leftovers, AllLevelsInOneRunLeaveNoMoreThanTheFirst) {
  Start();
  const auto first = CountAfterFirstLevel();
  for (const std::string_view pack : kLevelPacks) {
    for (int number = 1; number <= kLevelsPerPack; ++number) Play(LevelName{std::string(pack), number}.SceneName());
  }
  EXPECT_EQ(CountAfterFirstLevel(), first);
}

}  // namespace
