/*
 * Plays small animations on a two-bone skeleton and checks the resulting pose, the order of events
 * and the refusal of bad data. The fixture parses one JSON text and writes event names and
 * completions into a single list, so their order relative to each other can be compared. Time
 * passes only through the calls to Advance.
 */
#include "engine/anim/skeleton.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr std::string_view kArm = R"({
  "bones": [{"name": "arm", "x": 10}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"bone": "hand", "picture": "mascot/star", "alpha": 0.5}],
  "animations": {
    "raise": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 180, "Linear"]]}},
              "events": [{"time": 0, "name": "start"}, {"time": 1, "name": "end"}]},
    "reach": {"duration": 1, "bones": {"hand": {"x": [[0, 20]]}}, "slots": {"hand": {"alpha": [[0, 0.5]]}}}}})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    skeleton.Initialize(SkeletonData::Parse(kArm));
    skeleton.userEvent.Add(owner, [this](TrackEntry*, const SkeletonEvent& event) { heard.push_back(event.name); });
  }
  void Play(std::string_view name, bool loop) {
    // Completion goes into the same list as the events, as "done".
    skeleton.SetAnimation(0, name, loop).completed.Add(owner, [this](TrackEntry*) { heard.emplace_back("done"); });
  }

  Tracked owner;
  Skeleton skeleton;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BonesFollowTheirParentsAndTracksAddUp) {
  Play("raise", false);
  skeleton.SetAnimation(1, "reach", false);
  skeleton.Advance(0.5f);
  const auto hand = skeleton.Pose().at(0);
  // Halfway, the arm has turned 90 of its 180 degrees. The hand's 100 plus the 20 from track 1
  // then point straight up from the arm at x 10, which gives (10, 120).
  EXPECT_LT(glm::distance(hand.placement.origin, Vec2(10, 120)), 0.01f);
  // The slot's own 0.5 is multiplied by the keyed 0.5.
  EXPECT_EQ(hand.alpha, 0.25f);
}

TEST_F(SkeletonTest, EventsAndCompletionComeOncePerPassEvenInALongFrame) {
  Play("raise", false);
  // Two seconds in all for a clip of one second, so frames past the end must not report it again.
  for (int i = 0; i < 5; ++i) skeleton.Advance(0.4f);
  EXPECT_THAT(heard, ElementsAre("start", "end", "done"));

  heard.clear();
  Play("raise", true);
  // Two whole passes and half a third: three starts, but two ends.
  skeleton.Advance(2.5f);
  EXPECT_THAT(heard, ElementsAre("start", "end", "done", "start", "end", "done", "start"));
}

TEST_F(SkeletonTest, AHandlerMayDropTheAnimationThatCalledIt) {
  // This runs after the fixture's handler has noted "start", and throws away the animation in the
  // middle of a three-second frame.
  skeleton.userEvent.Add(owner, [this](TrackEntry*, const SkeletonEvent&) { skeleton.Initialize(nullptr); });
  Play("raise", true);
  skeleton.Advance(3);
  EXPECT_THAT(heard, ElementsAre("start"));
}

TEST_F(SkeletonTest, AMissingSkeletonStillCompletes) {
  expectedFaults = 2;
  skeleton.Initialize(SkeletonData::Load("skeletons/nobody"));
  Play("intro", true);
  skeleton.Advance(0.1f);
  EXPECT_THAT(heard, ElementsAre("done"));
}

TEST(SkeletonData, RefusesMalformedFiles) {
  // Each pair swaps the first match in the good text for a bad one: a bone that is its own parent,
  // a clip with no length, key times running backwards, an unknown easing, and a slot keyed on x.
  const std::pair<std::string_view, std::string_view> damages[] = {
      {R"("parent": "arm")", R"("parent": "hand")"},
      {R"("duration": 1)", R"("duration": 0)"},
      {"[0, 0], [1,", "[2, 0], [1,"},
      {"Linear", "Wobbly"},
      {R"({"alpha": [)", R"({"x": [)"},
  };
  for (const auto& [good, bad] : damages) {
    std::string text(kArm);
    text.replace(text.find(good), good.size(), bad);
    EXPECT_ANY_THROW(SkeletonData::Parse(text)) << bad;
  }
}

}  // namespace
}  // namespace engine
