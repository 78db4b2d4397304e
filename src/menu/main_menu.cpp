// Opening the menu, and all around the carousel. What a tap on a card does is in main_menu_packs.cpp.
#include "menu/main_menu.h"

#include "engine/audio/jukebox.h"
#include "engine/store/prefs.h"
#include "gate/parental_gate_math.h"
#include "menu/menu_prefs.h"
#include "menu/pack_loader.h"
#include "services/rate_us.h"
#include "shell/audio/audio_clip_extensions.h"
#include "shell/audio/background_music.h"
#include "shell/audio/button_click_handler.h"
#include "shell/custom_app_controller.h"
#include "shell/escape_button_click_handler.h"
#include "shell/quit_game_popup.h"
#include "shell/scene_transition.h"

using namespace engine;
using EngineUtils::SceneTransition;
using EngineUtils::SoundManager::Audio::BackgroundMusic;
using ParentalGateMathUtils::ParentalGate;
using ParentalGateMathUtils::ParentalGateMath;
using Vantoro::engine_utils::BackButton::EscapeButtonClickHandler;
using Vantoro::engine_utils::QuitGameScreen::QuitGamePopup;

namespace NewMenu {
namespace {

constexpr float kButtonsOnSeconds = 0.1f;
// Two routines wait this long, so input comes on at about the moment when the strip moves on from
// a finished pack.
constexpr float kEntranceSeconds = 1;
constexpr float kScrollSpeed = 0.3f;
constexpr int kLevelsToFirstRating = 2;
constexpr int kLevelsToNextRating = 12;
constexpr const char* kParentsScene = "ForParents";

// The download queue does not outlive the app, but its markers do.
void ForgetDownloadsOfLastRun() {
  // Reads the flag and clears it in one step. A menu created again later in the same run finds it
  // false and leaves the markers of current downloads alone.
  if (std::exchange(CustomAppController::Instance->newGameLaunch, false)) DeleteDownloadMarkers();
}

}  // namespace

void MainMenu::Created() {
  Instance = this;
  ForgetDownloadsOfLastRun();
  EscapeButtonClickHandler::Subscribe({*this, &MainMenu::OnClick_EscapeFromMenu});
  CreateScrollView(menuItems, kItemSpacing);
  touchEnabled = true;
  packAnimator.Init(*this, packAnimSettings);
  packAnimator.StartAnimation("InC", "InR", "InL");
  StartRoutine(EnableInputAfterEntrance());
  StartRoutine(EnableButtonsSoon());
  downloadingPack = Pack::None;
}

void MainMenu::Enabled() {
  AudioClipExtensions::PlayMusicIfNotPlaying(backgroundMainMenuSound, 1, /*loop=*/true, /*persist=*/true);
  // Has to follow the line above, which may just have started the music.
  if (BackgroundMusic::IsBackgroundMusicMuted()) Jukebox::PauseAllMusic();
  if (const auto rateUs = EngineUtils::RateUs::instance)
    rateUs->ShowIfNeeded(kLevelsToFirstRating, kLevelsToNextRating);
}

void MainMenu::Start() {
  // While this is set, OnInnerItemClicked refuses taps.
  isClicked = false;
  StartRoutine(MoveOnAfterFinishedPack());
}

void MainMenu::Destroyed() {
  Instance = nullptr;
  // Pairs with the subscription in Created and must name the same object and method.
  EscapeButtonClickHandler::Unsubscribe({*this, &MainMenu::OnClick_EscapeFromMenu});
}

Task MainMenu::EnableButtonsSoon() {
  co_await Seconds(kButtonsOnSeconds);
  SetButtonsInteractable(true);
}

Task MainMenu::EnableInputAfterEntrance() {
  co_await Seconds(kEntranceSeconds);
  eventSystems->SetActive(true);
}

Task MainMenu::MoveOnAfterFinishedPack() {
  co_await Seconds(kEntranceSeconds);
  if (Prefs::GetInt(kComingFromGameKey) != 1) co_return;
  // The next item is not the centred one, so the tap snaps to it. After the last pack this wraps
  // to the first; in a strip of one item the neighbour is the item itself and nothing moves.
  OnTappedScrollView(GetNextObjectToCenter(), true);
  // Left at 1, the flag would move the carousel on at the next visit too.
  Prefs::SetInt(kComingFromGameKey, 0);
}

void MainMenu::SetButtonsInteractable(bool on) {
  for (const auto& button : uiButtons) button->interactable = on;
}

int MainMenu::CurrentIndex() {
  const std::string remembered = Prefs::GetString(kPackToLoadKey);
  if (remembered.empty()) return 0;
  // Runs from the end, so of two items with the same pack name the later one wins. With three
  // items it visits 2, 1 and 0, and with none it visits nothing.
  for (int i = int(menuItems.size()); i-- > 0;) {
    if (menuItems[i]->Child(0).Get<PackLoader>().PackName() != remembered) continue;
    // Cleared on a match alone; a name that no item bears stays stored.
    Prefs::SetString(kPackToLoadKey, "");
    return i;
  }
  return 0;
}

void MainMenu::SilentScrollToItem(int i) {
  if (menuItems.empty()) return;
  // Of seven items, index 9 becomes 6 and -1 becomes 0. The check for an empty list must come
  // first, as std::clamp is undefined when its upper bound, here -1, lies below the lower. Without
  // animation the speed has no effect.
  ScrollToItem(menuItems[std::clamp(i, 0, int(menuItems.size()) - 1)], false, kScrollSpeed);
}

void MainMenu::ForParentsButtonClick() {
  ButtonClickHandler::Instance->PlayClickButtonSound();
  ParentalGate::GetInstance(false)->Show({*this, &MainMenu::OpenParentsArea}, nullptr, /*withAnimation=*/true);
}

void MainMenu::OpenParentsArea() {
  if (const auto transition = SceneTransition::_instance()) {
    StartRoutine(transition->LoadSceneAsyncWithTransition(kParentsScene));
  } else {
    Scenes::Load(kParentsScene);
  }
}

void MainMenu::OnClick_EscapeFromMenu() {
  // Escape must not raise the quit question a second time or on top of the parental gate.
  if (QuitGamePopup::Instance->IsPopupShowed() || ParentalGateMath::instance->isPopupShown) return;
  QuitGamePopup::Instance->ShowPopup();
}

}  // namespace NewMenu
