/*
 * Puts the parental gate into a bare scene and works it as a parent or a child would, reading the
 * sum off the screen and typing on its keys. Two counters record which callback ran, so the tests
 * can tell passing from dismissal and notice either happening twice. Most cases wait for the keys
 * first, because the gate ignores them while it opens or shakes. Others break it off midway and
 * check that the next showing starts clean.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio_system.h"
#include "engine/locale/catalogue.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "gate/parental_gate_math.h"
#include "scenes/gate/gate_popup.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/stage.h"
#include "shell/escape_button_click_handler.h"
#include "support/gate_solver.h"
#include "support/gestures.h"
#include "support/shots.h"

using namespace engine;
using namespace ParentalGateMathUtils;

namespace {

class GateTest : public GestureTest, public Tracked {
 protected:
  void Launch() override {
    Scenes::Register("Gate", [] {
      AddCamera();
      AddEventSystem();
      AddBackdrop("menu/backdrop");
      Object::Create("Back Key").Add<Vantoro::engine_utils::BackButton::EscapeButtonClickHandler>();
      AddParentalGate();
    });
    Scenes::Load("Gate");
    // The language is chosen on every launch, so a test changes it by setting the member and
    // restarting.
    locale::SetCurrentLanguageCode(language);
    StepSeconds(1);
  }

  void Show() {
    ParentalGate::GetInstance()->Show({*this, [this] { ++passed; }}, {*this, [this] { ++dismissed; }});
  }
  GateSolver Parent() { return GateSolver(*app); }
  // The largest sum is 78, so one more still has two digits and counts as a complete answer.
  void AnswerWrongly() { Parent().Type(std::to_string(Parent().ReadSum() + 1)); }

  static bool IsShown() { return ParentalGateMath::instance->isPopupShown; }
  static Object& Part(std::string_view name) { return GateSolver::Part(name); }
  static std::string Answer() {
    // An empty place has a sprite without a name, so a single digit reads as \"digit-9\" and no
    // digit as an empty string.
    return Part("place-4").Get<Image>().sprite.name + Part("place-5").Get<Image>().sprite.name;
  }
  static float Alpha(const Object& object) { return object.Get<Image>().color.a; }
  static bool IsSpeaking() {
    return std::ranges::any_of(Service<AudioSystem>().AudibleClipNames(),
                               [](const std::string& clip) { return clip.starts_with("title-"); });
  }
  static bool IsTaskWhole() {
    return std::ranges::all_of(ParentalGateMath::instance->mathController->mathProblemImage, [](const auto& image) {
      // A shake or fade that was broken off would leave a picture of the task see-through or
      // scaled.
      return image->color.a == 1 && image->GetObject().localScale == Vec2(1);
    });
  }

  std::string language = "en";
  int passed = 0;
  int dismissed = 0;
};

TEST_F(GateTest, TheRightSumOpensItOneSecondLater) {
  Show();
  const int sum = Parent().ReadSum();
  Step(2);
  EXPECT_TRUE(IsSpeaking());
  Parent().Type(std::to_string(sum));
  // The two waits bracket the second: the gate is still open after 0.9 and has closed after 1.1.
  StepSeconds(0.9f);
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(passed, 0);
  StepSeconds(0.2f);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(dismissed, 0);
}

TEST_F(GateTest, SumsHaveTwoDigitsAndNothingToCarry) {
  std::set<int> sums;
  for (int task = 0; task < 1000; ++task) {
    ParentalGate::GetInstance()->Show({}, {}, false);
    sums.insert(Parent().ReadSum());
    Step();
  }
  // Tens from 2 to 7 and ones from 1 to 8 give 6 * 8 = 48 sums, from 21 to 78.
  EXPECT_EQ(sums.size(), 6u * 8u);
  EXPECT_EQ(*sums.begin(), 21);
  EXPECT_EQ(*sums.rbegin(), 78);
}

TEST_F(GateTest, AWrongSumShakesItAndAsksAgain) {
  Show();
  AnswerWrongly();
  StepSeconds(0.4f);
  // This catches the popup mid-shake, 10 units off its place, while its keys do not yet take
  // touches.
  EXPECT_NEAR(Part("popup").Rect().anchoredPosition.x, 10, 0.5f);
  EXPECT_NE(ObjectAt(Part("5")), &Part("5"));

  Parent().AwaitKeys();
  StepSeconds(0.2f);
  EXPECT_NEAR(Part("popup").Rect().anchoredPosition.x, 0, 0.01f);
  EXPECT_TRUE(IsTaskWhole());
  EXPECT_TRUE(IsSpeaking());
  EXPECT_EQ(Answer(), "");
  EXPECT_EQ(passed + dismissed, 0);
  Parent().Solve();
  EXPECT_EQ(passed, 1);
}

TEST_F(GateTest, ZerosGiveWayAndTheClearKeyTakesADigitBack) {
  Show();
  Parent().AwaitKeys();
  EXPECT_EQ(Alpha(Part("gate-clear")), 0);
  // A leading zero is replaced by the next digit, so only the 9 remains and it takes the first
  // place.
  Parent().Type("009");
  StepSeconds(0.3f);
  EXPECT_EQ(Answer(), "digit-9");
  EXPECT_EQ(Alpha(Part("place-4").Child(0)), 0);
  // The mark in a place shows where the next digit goes. It has moved on to the second place, and
  // being unlit 0.4 seconds later is part of its blinking.
  EXPECT_EQ(Alpha(Part("place-5").Child(0)), 1);
  StepSeconds(0.4f);
  EXPECT_EQ(Alpha(Part("place-5").Child(0)), 0);

  Tap(Part("gate-clear"));
  StepSeconds(0.3f);
  EXPECT_EQ(Answer(), "");
  EXPECT_EQ(Alpha(Part("gate-clear")), 0);
  EXPECT_EQ(Alpha(Part("place-4").Child(0)), 1);
  Parent().Solve();
  EXPECT_EQ(passed, 1);
}

TEST_F(GateTest, ThreeWaysDismissIt) {
  const std::function<void()> ways[] = {
      [this] { Tap(Part("gate-close")); },
      [this] {
        Tap({20, 20});
      },
      [this] { PressBack(); },
  };
  int expected = 0;
  for (const auto& dismiss : ways) {
    Show();
    Parent().AwaitKeys();
    dismiss();
    StepSeconds(0.7f);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(dismissed, ++expected);
    // Nothing may be left to catch touches at a point outside the popup, or the scene below would
    // seem dead.
    EXPECT_EQ(ObjectAt({20, 20}), nullptr);
  }
  EXPECT_EQ(passed, 0);
}

TEST_F(GateTest, StrayTouchesAndALateBackKeyDoNothing) {
  Show();
  StepSeconds(0.2f);
  // The same touch that dismisses an open gate comes too early here, and a tap on the title never
  // counts as one outside.
  Tap({20, 20});
  Parent().AwaitKeys();
  Tap(Part("title"));
  StepSeconds(1);
  EXPECT_TRUE(IsShown());

  Parent().Solve();
  // The gate has been passed, so the key must not report a dismissal on top.
  PressBack();
  StepSeconds(1);
  EXPECT_EQ(dismissed, 0);
}

TEST_F(GateTest, BrokenOffAtAnyMomentItFallsSilentAndComesBackWhole) {
  // Taken before the first showing, this is the count that each round has to return to; a higher
  // one means a tween outlived the gate.
  const int restingTweens = tween::Count();
  for (float seconds = 0; seconds < 2; seconds += 0.15f) {
    SCOPED_TRACE(seconds);
    Show();
    Parent().AwaitKeys();
    EXPECT_TRUE(IsTaskWhole());
    EXPECT_EQ(Answer(), "");
    EXPECT_EQ(Alpha(Part("gate-clear")), 0);
    AnswerWrongly();
    StepSeconds(seconds);
    // Depending on the moment, this digit meets a shaking gate or one that asks again; in both
    // cases the next showing must start empty.
    Parent().Type("1");
    PressBack();
    StepSeconds(1.5f);
    EXPECT_FALSE(IsSpeaking());
    EXPECT_FALSE(Part("popup").Get<CanvasGroup>().blocksRaycasts);
    EXPECT_EQ(tween::Count(), restingTweens);
  }
}

TEST_F(GateTest, EveryLanguageHasATitleAndAVoice) {
  for (const locale::Language& each : locale::Languages()) {
    // The trace also assigns the member that Launch reads, so it has to come before the restart.
    SCOPED_TRACE(language = each.code);
    Restart();
    Show();
    Parent().AwaitKeys();
    Step(2);
    const std::string& title = Part("title").Get<Text>().text;
    EXPECT_FALSE(title.empty());
    // The comparison works both ways: English must show this text, and any other language showing
    // it has fallen back to English.
    EXPECT_EQ(title == "Solve the problem to continue", language.starts_with("en"));
    EXPECT_EQ(Part("title").Get<Text>().font.typeface == Typeface::LoopedThai, language == "th");
    EXPECT_TRUE(IsSpeaking());
    KeepShot("gate-title-" + language);
  }
}

TEST_F(GateTest, ItFitsEveryScreen) {
  for (const Vec2 size : {Vec2(1440, 1080), Vec2(1920, 1080), Vec2(2400, 1080)}) {
    settings.width = int(size.x);
    settings.height = int(size.y);
    Restart();
    Show();
    Parent().AwaitKeys();
    Parent().Type("4");
    StepSeconds(0.3f);
    for (const char* part : {"popup", "gate-close"}) {
      const Rect bounds = Part(part).Rect().WorldRect();
      // A rectangle equals its intersection with the view only if no part of it sticks out.
      EXPECT_EQ(bounds.Intersection(Camera::Main().View()), bounds) << part;
    }
    KeepShot("gate-" + std::to_string(settings.width));
  }
}

}  // namespace
