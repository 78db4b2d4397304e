/*
 * Works the main menu's carousel by touch and back key and checks which pack ends in the centre
 * and whether a click was counted. Open launches the app, while Reopen loads the menu again inside
 * the running app, a difference that matters for what happens once per launch. Settled must follow
 * a gesture before the centre is read, as it waits for the cards to come to rest. Stored keys
 * carry the pack between scenes, and the popups for quitting and for parents compete with the
 * carousel for input.
 */
#include "menu/main_menu.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/device/alerts.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "gate/parental_gate_math.h"
#include "menu/gallery_launch_logic.h"
#include "shell/quit_game_popup.h"
#include "support/game_test.h"
#include "support/shots.h"

using namespace engine;
using ParentalGateMathUtils::ParentalGateMath;
using Vantoro::engine_utils::QuitGameScreen::QuitGamePopup;

namespace {

class MainMenuTest : public GameTest {
 protected:
  void Open() {
    Start();
    StepSeconds(0.6f);
  }
  void Reopen() {
    Scenes::Load("MainMenu");
    StepSeconds(1.1f);
  }
  static NewMenu::MainMenu& Menu() { return *NewMenu::MainMenu::Instance; }
  // The pack that stands in the centre once the carousel has come to rest.
  std::string Settled() {
    StepSeconds(1.1f);
    // If 1.1 s were too short, this would show it, rather than a puzzling pack name later.
    EXPECT_NEAR(Menu().CurrentObject()->Position().x, 0, 0.01f);
    return Menu().GetObjectInCenter();
  }
  // The finger rests for `restSeconds` before it lifts.
  void Swipe(float pixels, int frames, float restSeconds = 0) {
    const Vec2 from = Screen::Size() / 2.f;
    FingerDown(from);
    FingerMove(from + Vec2(pixels, 0), 0, frames);
    StepSeconds(restSeconds);
    FingerUp();
  }
};

TEST_F(MainMenuTest, ShowsThreeWholeCardsOnEveryScreen) {
  for (const int width : {1440, 1920, 2400, 2520}) {
    SCOPED_TRACE(width);
    settings.width = width;
    settings.height = 1080;
    Open();
    KeepShot("menu-" + std::to_string(width));
    const Rect view = Camera::Main().View();
    for (const auto& item : Menu().menuItems) {
      const Object& card = item->Child(0);
      const Rect face = card.FindRect()->WorldRect();
      const bool isShown = card.name == "card-space" || card.name == "card-animals" || card.name == "card-sweets";
      // The union equals the view only if the card lies wholly inside it. The other cards must not
      // even reach the edge, so no slice of a fourth card is seen.
      EXPECT_TRUE(isShown ? view.Union(face) == view : !view.Overlaps(face)) << card.name;
    }
  }
}

TEST_F(MainMenuTest, DragsAndFlingsChooseACard) {
  struct Case {
    const char* gesture;
    float pixels;
    int frames;
    float rest;
    const char* pack;
  };
  Open();
  // The rest decides between drag and fling: -250 pixels in 10 frames spring back after 0.6 s of
  // rest but reach sweets without it. Speed counts too: -60 in 30 frames is 2 pixels a frame and
  // no fling, while 300 in 2 frames is 150 a frame and passes space and christmas to stop at
  // halloween. The same flick to the left goes four cards, to fairytales.
  for (const Case& c : {Case{"a short drag springs back", -250, 10, 0.6f, "animals"},
                        {"a long drag moves on", -600, 10, 0.6f, "sweets"},
                        {"the strip is endless", 600, 10, 0.6f, "space"},
                        {"a creeping finger is no fling", -60, 30, 0, "animals"},
                        {"a flick carries on", -250, 10, 0, "sweets"},
                        {"a flick to the right goes three cards at most", 300, 2, 0, "halloween"},
                        {"a flick to the left goes to the end", -300, 2, 0, "fairytales"},
                        {"a jump is no drag", -500, 1, 0, "animals"}}) {
    // Loads the menu afresh so that each gesture begins with animals in the centre.
    Reopen();
    Swipe(c.pixels, c.frames, c.rest);
    EXPECT_EQ(Settled(), c.pack) << c.gesture;
    EXPECT_FALSE(Menu().isClicked) << c.gesture;
  }
}

TEST_F(MainMenuTest, SideTapsGoAllTheWayRound) {
  Open();
  // Each pack is the left neighbour of the one before, because only the neighbours of the centred
  // card are on screen to be tapped. Nine taps close the circle.
  for (const std::string pack : {"space", "christmas", "halloween", "professions", "fairytales", "dinosaurs",
                                 "underwater", "sweets", "animals"}) {
    Tap(Named("card-" + pack));
    EXPECT_EQ(Settled(), pack);
    KeepShot("menu-" + pack);
  }
  EXPECT_FALSE(Menu().isClicked);
}

TEST_F(MainMenuTest, ASmudgedPressDoesNotTurnTheNextSideTapIntoAClick) {
  Open();
  // The finger slides 30 pixels in one frame, too little to turn the carousel. Nothing of this
  // press may remain when the side card is tapped next.
  Swipe(30, 1);
  ASSERT_EQ(Settled(), "animals");
  Tap(Named("card-sweets"));
  EXPECT_EQ(Settled(), "sweets");
}

TEST_F(MainMenuTest, APressCutShortByTheBackgroundIsNoClick) {
  Open();
  FingerDown(Named("card-animals"));
  // The app is paused and resumed while the finger is down, so the press never gets an ordinary
  // end.
  app->SetPaused(true);
  app->SetPaused(false);
  Step(2);
  EXPECT_FALSE(Menu().isClicked);
}

TEST_F(MainMenuTest, TheCentredCardOpensItsGalleryOnceItHasArrived) {
  Open();
  Prefs::SetString("lastClickedPack", "space");
  Tap(Named("card-sweets"));
  // The card is still on its way to the centre, so this second tap must not open it.
  Tap(Named("card-sweets"));
  EXPECT_FALSE(Menu().isClicked);
  ASSERT_EQ(Settled(), "sweets");
  Tap(Named("card-sweets"));
  // The log below must hold one click, so the second tap on an arrived card is swallowed.
  Tap(Named("card-sweets"));
  StepSeconds(0.9f);
  KeepShot("menu-left");
  EXPECT_EQ(Logged("ITEM CLICKED: BUILT IN"), 1);
  EXPECT_EQ(Prefs::GetString("packToLoad"), "sweets");
  EXPECT_FALSE(Prefs::HasKey("lastClickedPack"));
  EXPECT_TRUE(Reach("Gallery"));
}

TEST_F(MainMenuTest, OpensOnTheRememberedPackAndMovesOnAfterAFinishedOne) {
  Open();
  Prefs::SetString("packToLoad", "unheard-of");
  Reopen();
  EXPECT_EQ(Settled(), "animals");
  // An unknown name is left in storage, whereas a known one is emptied once the menu has used it,
  // as the next case shows.
  EXPECT_EQ(Prefs::GetString("packToLoad"), "unheard-of");

  Prefs::SetString("packToLoad", "space");
  Reopen();
  EXPECT_EQ(Settled(), "space");
  EXPECT_EQ(Prefs::GetString("packToLoad"), "");

  Prefs::SetString("packToLoad", "space");
  Prefs::SetInt("ComingFromGame", 1);
  Reopen();
  // The flag moves the menu one pack on from space, the last, which wraps round to animals. It is
  // then reset, so the step is not repeated.
  EXPECT_EQ(Settled(), "animals");
  EXPECT_EQ(Prefs::GetInt("ComingFromGame"), 0);
}

TEST_F(MainMenuTest, OnlyAFreshLaunchForgetsUnfinishedDownloads) {
  Prefs::SetInt("packIsDownloading-space", 1);
  Open();
  EXPECT_FALSE(Prefs::HasKey("packIsDownloading-space"));
  Reopen();
  // The entry was logged at launch; the count is still 1 after the reload, so the clearing did not
  // run again.
  EXPECT_EQ(Logged("KEY packIsDownloading-space"), 1);
}

TEST_F(MainMenuTest, ALockedPackSaysSoWhenOffline) {
  settings.builtIn = {"sweets"};
  Open();
  KeepShot("menu-locked");
  Tap(Named("card-animals"));
  ASSERT_TRUE(Alerts::Current());
  EXPECT_EQ(Alerts::Current()->title, "NO INTERNET");
  EXPECT_FALSE(Menu().isClicked);
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuitting) {
  Open();
  PressBack();
  StepSeconds(1);
  KeepShot("menu-quit");
  Tap(Named("quit-decline"));
  StepSeconds(1);
  EXPECT_FALSE(QuitGamePopup::Instance->IsPopupShowed());
  PressBack();
  StepSeconds(1);
  // Showing the question must not request the quit by itself; only the accept button does.
  EXPECT_FALSE(Application::IsQuitRequested());
  Tap(Named("quit-accept"));
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(MainMenuTest, TheBackKeyBringsBackADeclinedQuestionOnItsWayOut) {
  Open();
  StepSeconds(0.5f);
  PressBack();
  StepSeconds(1);
  Tap(Named("quit-decline"));
  // After 0.2 s the popup is still moving out, so the back key has to turn it round. It must then
  // stand exactly at 0 and not stop halfway.
  StepSeconds(0.2f);
  PressBack();
  StepSeconds(1);
  QuitGamePopup& popup = *QuitGamePopup::Instance;
  EXPECT_TRUE(popup.IsPopupShowed());
  EXPECT_EQ(popup.GetObject().Rect().anchoredPosition.y, 0);
  // Checks that a touch at the button really lands on it and on nothing lying above.
  EXPECT_EQ(ObjectAt(Named("quit-accept"))->name, "quit-accept");

  PressBack();
  StepSeconds(1);
  EXPECT_FALSE(popup.IsPopupShowed());
  EXPECT_EQ(popup.GetObject().Rect().anchoredPosition.y, popup._hidePosition);
}

TEST_F(MainMenuTest, TheGateGuardsTheParentsAreaAndTakesTheBackKey) {
  Open();
  Tap(Named("parents-button"));
  StepSeconds(1);
  KeepShot("menu-gate");
  ASSERT_TRUE(ParentalGateMath::instance->isPopupShown);
  PressBack();
  StepSeconds(2);
  EXPECT_FALSE(ParentalGateMath::instance->isPopupShown);
  // The back key closes the gate and goes no further: the same press must not bring up the quit
  // question.
  EXPECT_FALSE(QuitGamePopup::Instance->IsPopupShowed());
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu_Remaster");
}

TEST_F(MainMenuTest, AFinishedDownloadOpensTheGalleryOnlyForAChildWhoWaitsForIt) {
  Open();
  GalleryLaunchLogic& launcher = *GalleryLaunchLogic::Instance;
  const auto isRefused = [&](const char* pack, const char* reason) {
    launcher.RequestOpenGallery(pack);
    // Each reason is used once in this test, so a count of 1 means that this very request was
    // refused for it.
    return Logged(reason) == 1 && !Menu().isClicked;
  };
  launcher.SetLastSelectedPackName("sweets");
  // Passes the limit of 2 seconds first, so that the two refusals below cannot be due to time.
  StepSeconds(2.1f);
  EXPECT_TRUE(isRefused("animals", "NOT THE LAST CLICKED PACK"));
  EXPECT_TRUE(isRefused("sweets", "NOT IN THE CENTER"));
  Tap(Named("card-sweets"));
  // The tap made sweets the last selected pack and brought it to the centre, so after 1.5 s time
  // is the one thing against it.
  StepSeconds(1.5f);
  EXPECT_TRUE(isRefused("sweets", "LESS THAN 2 SECONDS"));
  Tap(Named("parents-button"));
  StepSeconds(2.1f);
  EXPECT_TRUE(isRefused("sweets", "PARENTAL MATH IS SHOWN"));
  PressBack();
  StepSeconds(1);

  Prefs::SetString("packToLoad", "sweets");
  Reopen();
  StepSeconds(1);
  // The instance is read again because launcher refers to the one from before the reload. Reopen
  // and the step after it add up to 2.1 s, past the limit.
  GalleryLaunchLogic::Instance->RequestOpenGallery("sweets");
  StepSeconds(1.1f);
  // The menu empties this key when it opens on the pack, so the value found here was written by
  // the request.
  EXPECT_EQ(Prefs::GetString("packToLoad"), "sweets");
  EXPECT_TRUE(Reach("Gallery"));
}

}  // namespace
