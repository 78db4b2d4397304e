/*
 * Tests the back key and the quit popup that listens to it, by pressing, tapping and stepping time
 * in a running scene. Subscribers hear a press only if it passes the debounce and an event system
 * is enabled. The popup adds its own rule, that the key does nothing while the panel slides in.
 * StepSeconds lets slides and debounce run out, so the waits between calls are part of each case.
 */
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "scenes/shell/quit_popup.h"
#include "shell/escape_button_click_handler.h"
#include "support/game_test.h"
#include "support/shots.h"

using namespace engine;
using Vantoro::engine_utils::BackButton::EscapeButtonClickHandler;

namespace {

class BackKeyTest : public GameTest {};

TEST_F(BackKeyTest, TheKeyIsDebouncedAndNeedsAnEventSystem) {
  Start("AudioTest");
  int events = 0;
  EscapeButtonClickHandler::Subscribe({Named("Canvas"), [&] { ++events; }});
  // Waits first, then presses, and returns the total so far, not the events of this press.
  const auto pressAfter = [&](float seconds) {
    StepSeconds(seconds);
    PressBack();
    return events;
  };
  EXPECT_EQ(pressAfter(0), 1);
  EXPECT_EQ(pressAfter(0.3f), 1);
  // Counted from the accepted press, 0.3 + 0.35 = 0.65 seconds have passed, which is enough,
  // though the dropped press is just 0.35 seconds old.
  EXPECT_EQ(pressAfter(0.35f), 2) << "a dropped press does not restart the count";

  EventSystem& eventSystem = *EventSystem::Current();
  eventSystem.enabled = false;
  EXPECT_EQ(pressAfter(1), 2);
  eventSystem.enabled = true;
  // The press made without an event system started no debounce either, so this one counts with no
  // wait.
  EXPECT_EQ(pressAfter(0), 3);
}

TEST_F(BackKeyTest, ShowingInterruptsAHideAndTheKeyThenHidesAgain) {
  Start("AudioTest");
  auto& popup = AddQuitPopup();
  popup.ShowPopup();
  StepSeconds(1);
  popup.HidePopup();
  StepSeconds(0.2f);
  popup.ShowPopup();
  // Showing again does not go on from where the hide had got to: the panel jumps to its hidden
  // position and slides in from there.
  EXPECT_EQ(popup.GetObject().Rect().anchoredPosition.y, popup._hidePosition);
  PressBack();
  EXPECT_TRUE(popup.IsPopupShowed()) << "the key does nothing while the panel slides in";

  StepSeconds(1);
  // While the popup is shown, its blackout has to take the touch at the menu button's place.
  EXPECT_EQ(ObjectAt(Named("Main menu")), &popup.blackout->GetObject());
  PressBack();
  EXPECT_FALSE(popup.IsPopupShowed());
  EXPECT_EQ(ObjectAt(Named("Main menu")), &Named("Main menu"));
}

TEST_F(BackKeyTest, TheQuitPopupFitsEveryScreenAndHidesBelowIt) {
  for (const auto& [width, height] : {std::pair{1440, 1080}, {2400, 1080}, {1080, 1920}, {720, 1600}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    settings.width = width;
    settings.height = height;
    Start("AudioTest");
    auto& popup = AddQuitPopup();
    const Rect view = Camera::Main().View();
    const auto onScreen = [](const Object& object) { return object.FindRect()->WorldRect(); };
    popup.ShowPopup();
    StepSeconds(1);
    Text& question = Named("quit-title").Get<Text>();
    const Rect words = question.GetObject().LocalToWorld().Bounds(question.TextBounds());
    // The union equals the view only if the rectangle lies wholly inside it. The title is measured
    // by its words, since text can run over the edge of its own rectangle.
    for (const Rect shown : {onScreen(Named("card")), onScreen(Named("mascot")), words}) {
      EXPECT_EQ(view.Union(shown), view);
    }
    popup.HidePopup();
    StepSeconds(1);
    EXPECT_FALSE(view.Overlaps(onScreen(Named("card"))));
  }
}

TEST_F(BackKeyTest, TheQuitPopupAsksInTheDeviceLanguageAndQuitsOnlyOnAccept) {
  settings.locale = "de-DE";
  Start("AudioTest");
  auto& popup = AddQuitPopup();
  // Declining comes first: the checks at the top of the second round show that it closed the popup
  // without quitting.
  for (const std::string answer : {"quit-decline", "quit-accept"}) {
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(popup.IsPopupShowed());
    popup.ShowPopup();
    StepSeconds(1);
    KeepShot("quit-popup");
    EXPECT_EQ(Named("quit-title").Get<Text>().text, "Möchten Sie die App verlassen?");
    Tap(Named(answer));
  }
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
