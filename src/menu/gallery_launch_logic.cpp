/*
 * Counts the whole seconds since the last press and opens a downloaded pack's gallery when a
 * request comes at a fitting moment. Starting the menu and pressing the screen restart the count.
 * A request is held against that count, the remembered pack, the centred card and the two popups;
 * a refused one is logged and not queued. An accepted one starts the menu's exit, waits for it and
 * then loads the gallery.
 */
#include "menu/gallery_launch_logic.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/store/prefs.h"
#include "gate/parental_gate_math.h"
#include "menu/main_menu.h"
#include "menu/menu_prefs.h"
#include "shell/quit_game_popup.h"

using namespace engine;
using Vantoro::engine_utils::QuitGameScreen::QuitGamePopup;

namespace {

constexpr float kIdleSecondsNeeded = 2;
constexpr float kExitSeconds = 1;

}  // namespace

void GalleryLaunchLogic::Start() {
  Instance = this;
  sceneChangeStarted = false;
  // The member is its own fallback, so a missing key leaves the name as it was.
  lastClickedPackName = Prefs::GetString(kLastClickedPackKey, lastClickedPackName);
  ResetTimer();
}

void GalleryLaunchLogic::Update() {
  if (Input::PrimaryPressed()) ResetTimer();
}

void GalleryLaunchLogic::SetLastSelectedPackName(const std::string& packName) {
  lastClickedPackName = packName;
  Prefs::SetString(kLastClickedPackKey, packName);
}

void GalleryLaunchLogic::ResetTimer() {
  // Two routines left running would both raise the same counter, and it would count twice as fast.
  _timer.Stop();
  _timer = StartRoutine(CountIdleSeconds());
}

Task GalleryLaunchLogic::CountIdleSeconds() {
  secondsPassedFromLastTouch = 0;
  while (timerEnabled) {
    co_await RealSeconds(1);
    ++secondsPassedFromLastTouch;
  }
}

void GalleryLaunchLogic::RequestOpenGallery(const std::string& requestedPackName) {
  log::Info("REQUESTING OPENING GALLERY {}", requestedPackName);
  if (const char* reason = ReasonToRefuse(requestedPackName)) return log::Info("GALLERY NOT OPENED: {}", reason);
  StartRoutine(OpenGallery());
}

const char* GalleryLaunchLogic::ReasonToRefuse(const std::string& packName) const {
  // The count moves in whole steps: 1.9 seconds after a press it is still 1, and the request is
  // refused.
  if (secondsPassedFromLastTouch < kIdleSecondsNeeded) return "TIME PASSED FROM LAST TOUCH IS LESS THAN 2 SECONDS";
  if (lastClickedPackName != packName) return "REQUESTED PACK NAME IS NOT THE LAST CLICKED PACK";
  if (_mainMenu->GetObjectInCenter() != packName) return "REQUESTED PACK IS NOT IN THE CENTER";
  if (ParentalGateMathUtils::ParentalGateMath::instance->isPopupShown) return "PARENTAL MATH IS SHOWN";
  // The child has asked to leave, and the answer comes first.
  if (QuitGamePopup::Instance->IsPopupShowed()) return "QUIT QUESTION IS SHOWN";
  return nullptr;
}

Task GalleryLaunchLogic::OpenGallery() {
  log::Info("OPENING GALLERY SCENE");
  _mainMenu->BeginLeaving();
  _mainMenu->PackAnimatorEndAnimation();
  // The exit was started as a task of its own, so a fixed wait stands in for its end.
  co_await Seconds(kExitSeconds);
  sceneChangeStarted = true;
  NewMenu::MainMenu::LoadGallery(lastClickedPackName);
}

void GalleryLaunchLogic::CheckForGalleryOpen() { log::Info("CHECKING GALLERY OPEN"); }
