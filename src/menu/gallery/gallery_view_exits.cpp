// The two ways out of the gallery: into a level, and back to the main menu.

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "menu/gallery/button_wave.h"
#include "menu/gallery/gallery_view.h"
#include "menu/gallery/game_button.h"
#include "shell/audio/audio_clip_extensions.h"
#include "shell/audio/button_click_handler.h"
#include "shell/scene_transition.h"

using namespace engine;
using EngineUtils::SceneTransition;

namespace {

constexpr const char* kMainMenuScene = "MainMenu_Remaster";
constexpr float kBounceScale = 1.05f;
constexpr float kBounceSeconds = 0.25f;
constexpr float kExitDelay = 0.5f;
constexpr float kSlideOutSeconds = 1;

ChildCounter::Buttons& ButtonsOf(const Object& page) { return page.Child(0).Get<ChildCounter>().GetChildren(); }

// Grows the button by 5 percent and back again, half a second in all.
void Bounce(Object& button) {
  tween::NewSequence()
      .Append(tween::Scale(button, kBounceScale, kBounceSeconds))
      .Append(tween::Scale(button, 1.f, kBounceSeconds));
}

}  // namespace

void GalleryView::OnInnerItemClicked(Ref<Object> menuItem) {
  // A tap on something whose parent is not a level button is ignored, as is a null item.
  Object* parent = menuItem ? menuItem->Parent() : nullptr;
  GameButton* button = parent ? parent->Find<GameButton>() : nullptr;
  if (!button || !isClickable) return;
  // Stays locked until the scene changes, unless a failed fetch ends in GameButton::GiveUp, which
  // unlocks it.
  SetLocked(true);
  AudioClipExtensions::PlaySound(ButtonClickHandler::Instance->clickSound);
  _menuItem = menuItem;
  Bounce(*parent);
  button->ButtonClickHandler();
  GetCurrentObjectInCenter()->Get<PackStatusChecker>().StoreAsPackToLoad();
}

// GameButton::LeaveFor starts this for a level. It reads the item that OnInnerItemClicked stored,
// so a tap must have come first.
Task GalleryView::ScaleInGameButtonsWhenGameStarted() {
  co_await Seconds(kExitDelay);
  ScaleInAWave(ButtonsOf(*GetCurrentObjectInCenter()), 0, InBack)
      .OnComplete(*_menuItem->FindInParents<PackStatusChecker>(), &PackStatusChecker::StoreAsPackToLoad);
  SlideControlsAway();
  HideCentredBackground();
}

// The exit to the menu. The flag stops the scrubbing and makes a page turn under way break off or
// keep the gallery closed. The button wave, the background and the controls then leave side by
// side, and the end of the wave loads the menu.
void GalleryView::LoadMenu() {
  SetLocked(true);
  isBackButtonPressed = true;
  AudioClipExtensions::PlaySound(ButtonClickHandler::Instance->clickSound);
  AudioClipExtensions::PlaySound(galleryToMenu);
  StartRoutine(DelayUIButtonsMove());
  HideCentredBackground();
  StartTask(ScaleInGameButtons(ButtonsOf(*GetCurrentObjectInCenter())));
}

// The list is taken by value, so the task holds its own while it waits for the wave.
Task GalleryView::ScaleInGameButtons(ChildCounter::Buttons children) {
  co_await ScaleInAWave(children, 0, InBack);
  const auto& pack = GetCurrentObjectInCenter()->Get<PackStatusChecker>();
  log::Info("{}", pack.PackNameToCheckStatus());
  pack.StoreAsPackToLoad();
  OpenGameButtonClick(kMainMenuScene);
}

// Lets the buttons go first; the controls follow half a second later.
Task GalleryView::DelayUIButtonsMove() {
  co_await Seconds(kExitDelay);
  SlideControlsAway();
}

// For a gallery without pages. It lets the fade into this scene end first.
Task GalleryView::ReturnToMenu() {
  co_await Seconds(kExitDelay);
  OpenGameButtonClick(kMainMenuScene);
}

void GalleryView::OpenGameButtonClick(const std::string& sceneName) {
  SceneTransition::_instance()->LoadSceneWithTransition(sceneName);
}

void GalleryView::SlideControlsAway() {
  tween::AnchorMove(leftButton, kLeftArrowAway, kSlideOutSeconds).Ease(OutBack);
  tween::AnchorMove(rightButton, kRightArrowAway, kSlideOutSeconds).Ease(OutBack);
  tween::AnchorMove(backButton, kBackButtonAway, kSlideOutSeconds).Ease(OutBack);
}

void GalleryView::HideCentredBackground() {
  StartTask(BackgroundOfPage(*GetCurrentObjectInCenter()).PlayHideAnimation());
}
