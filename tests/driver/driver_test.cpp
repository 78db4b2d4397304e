#include "driver/driver.h"

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "support/engine_test.h"
#include "support/shots.h"
#include "support/showcase.h"

using namespace engine;

namespace {

struct Driving : EngineTest {
  void Launch() override {
    driver.emplace(*app);
    LaunchShowcase();
    Step();
  }
  Json Do(std::string_view line) { return driver->Execute(line); }
  Json First(std::string_view name) {
    return Do(fmt::format(R"({{"do":"find","name":"{}"}})", name))["objects"][size_t{0}];
  }
  Json Press(const Json& point) {
    for (const char* phase : {"down", "up"}) {
      Do(fmt::format(R"({{"do":"touch","id":0,"phase":"{}","x":{},"y":{}}})", phase, point.Items().at(0).Dump(),
                     point.Items().at(1).Dump()));
    }
    return Do(R"({"do":"step","frames":5})");
  }
  static std::vector<float> Numbers(const Json& list) {
    std::vector<float> numbers;
    for (const Json& number : list.Items()) numbers.push_back(number.AsFloat());
    return numbers;
  }
  int Taps() { return Do(R"({"do":"prefs"})")["prefs"]["taps"].AsInt(); }

  std::optional<Driver> driver;
};

TEST_F(Driving, APressAtTheReportedPointReachesTheObjectAtAnySize) {
  Do(R"({"do":"device","size":[960,720]})");
  Step();
  const Json button = First("tap");
  EXPECT_EQ(button["rect"].Dump(), "[60.0,580.0,340.0,660.0]");
  EXPECT_THAT(button["components"].AsStrings(), testing::Contains("Button"));
  EXPECT_EQ(First("fox")["sprite"].AsString(), "portrait");
  EXPECT_TRUE(First("fox")["hit"].IsNull());
  KeepShot("showcase");

  const Json state = Press(button["hit"]);
  EXPECT_EQ(Taps(), 1);
  EXPECT_THAT(state["sounds"].AsStrings(), testing::ElementsAre("picture-jump"));
  EXPECT_EQ(state["tweens"].AsInt(), 1);
  EXPECT_EQ(state["missingGlyphs"].AsInt(-1), 0);
}

// A rectangle pivoted at its corner reports that corner as its place, where a press lands on its edge.
TEST_F(Driving, TheReportedPointOfAnObjectPivotedAtItsCornerLiesInsideItAndAPressThereReachesIt) {
  Scenes::FindObject("back")->Rect().Pivot(kTopLeft).anchoredPosition = {25, -25};
  for (const char* size : {"[1024,768]", "[2048,1536]", "[1080,2400]", "[1920,1080]"}) {
    Do(fmt::format(R"({{"do":"device","size":{}}})", size));
    Step();
    const Json back = First("back");
    const std::vector<float> rect = Numbers(back["rect"]), hit = Numbers(back["hit"]);
    ASSERT_EQ(hit.size(), 2) << size;
    EXPECT_TRUE(rect[0] < hit[0] && hit[0] < rect[2] && rect[1] < hit[1] && hit[1] < rect[3]) << size;
    EXPECT_FALSE(Press(back["hit"])["alert"].IsNull()) << size;
    Do(R"({"do":"answer","button":1})");
  }
}

TEST_F(Driving, AnAlertIsModalUntilItIsAnsweredByCommandTouchOrBackKey) {
  const Json tapPoint = First("tap")["hit"];
  EXPECT_EQ(Press(First("back")["hit"])["alert"]["buttons"].Dump(), R"(["Yes","No"])");
  KeepShot("alert");
  EXPECT_TRUE(First("tap")["hit"].IsNull());
  Press(tapPoint);
  Do(R"({"do":"back"})");
  EXPECT_EQ(Taps(), 0);

  Press(First("back")["hit"]);
  Do(R"({"do":"answer","button":0})");
  Press(First("back")["hit"]);
  EXPECT_TRUE(Press(First("alert-button")["at"])["alert"].IsNull());
  EXPECT_EQ(Taps(), 2);
}

TEST_F(Driving, ABadCommandAnswersAnErrorAndChangesNothing) {
  for (const char* line :
       {"", "[1]", R"({"do":"fly"})", R"({"do":"step","frames":-1})", R"({"do":"answer","button":0})",
        R"({"do":"touch","phase":"hover","x":1,"y":1})", R"({"do":"shot","file":"/no/such/a.png"})",
        R"({"do":"device","background":true,"size":[0,9]})"}) {
    EXPECT_TRUE(Do(line)["error"].IsString()) << line;
  }
  EXPECT_EQ(Do(R"({"do":"state"})")["frame"].AsInt(), 1);
  EXPECT_FALSE(Application::IsPaused());
}

}  // namespace
