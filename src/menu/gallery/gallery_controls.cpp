/*
 * Turns pages by arrow, insets the arrows' graphics for the screen and passes the back key on to
 * the gallery. A page turn runs as one task: it closes the gallery to presses, plays the old
 * background out, moves the carousel, plays the new background in and rests before it opens the
 * gallery again. The back key can come in between, so the turn looks for it after the hide and
 * again at the end.
 */
#include "menu/gallery/gallery_controls.h"

#include "engine/core/log.h"
#include "menu/gallery/gallery_page.h"
#include "shell/audio/button_click_handler.h"
#include "shell/escape_button_click_handler.h"

using namespace engine;
using Vantoro::engine_utils::BackButton::EscapeButtonClickHandler;

namespace {

constexpr float kArrowRestSeconds = 0.5f;

struct ArrowInset {
  float units;
  const char* device;
};

ArrowInset InsetForScreen() {
  if (GalleryScreenType() == EngineUtils::ScreenType::Tablet) return {30, " Ipad"};
  if (GalleryScreenType() == EngineUtils::ScreenType::LongPhone) return {80, "Long Phone"};
  return {50, " Phone"};
}

}  // namespace

Task BackgroundChecker::TurnPage(bool toNext) {
  GalleryView& gallery = *galleryView;
  if (!gallery.IsClickable()) co_return;
  // Set for the whole turn, it keeps GalleryView from scrubbing the backgrounds over the two
  // animations played here.
  gallery.NextPreviousButtons() = true;
  ButtonClickHandler::Instance->PlayClickButtonSound();
  gallery.IsClickable() = false;
  gallery.scrollEase = GalleryView::ScrollEase::SineOut;

  co_await BackgroundOfPage(*gallery.GetCurrentObjectInCenter()).PlayHideAnimation();
  if (gallery.IsLeavingForMenu()) co_return;
  gallery.OnTappedScrollView(toNext ? gallery.GetNextObjectToCenter() : gallery.GetPreviousObjectToCenter(), true);
  co_await BackgroundOfPage(*gallery.GetCurrentObjectInCenter()).PlayShowAnimation();
  co_await SetActiveIsClickable();
}

Task BackgroundChecker::SetActiveIsClickable() {
  co_await Seconds(kArrowRestSeconds);
  // Leaving may have begun during the show or the rest, and then the gallery must stay closed.
  galleryView->IsClickable() = !galleryView->IsLeavingForMenu();
  galleryView->NextPreviousButtons() = false;
}

void GalleryButtonChanger::ChangeScale() {
  const ArrowInset inset = InsetForScreen();
  log::Info("{}", inset.device);
  leftButton->Child(0).Rect().anchoredPosition = {inset.units, leftButton->LocalPosition().y};
  rightButton->Child(0).Rect().anchoredPosition = {-inset.units, rightButton->LocalPosition().y};
}

void EscapeFunction::Start() { EscapeButtonClickHandler::Subscribe({*this, &EscapeFunction::Back}); }

void EscapeFunction::Destroyed() { EscapeButtonClickHandler::Unsubscribe({*this, &EscapeFunction::Back}); }
