/*
 * Slides the panel in and out while the blackout fades along with it. Showing and hiding both go
 * through Toggle, and the back key is tied to HidePopup only once the panel has arrived.
 */
#include "shell/quit_game_popup.h"

#include "engine/input/raycasters.h"
#include "engine/tween/tweens.h"
#include "shell/escape_button_click_handler.h"

namespace Vantoro::engine_utils::QuitGameScreen {

using namespace engine;
using BackButton::EscapeButtonClickHandler;

void QuitGamePopup::Created() {
  if (!Instance) Instance = this;
  _graphicRaycaster = blackout->GetObject().Get<GraphicRaycaster>();
  _rectTransform = GetObject().Rect();
  _rectTransform->anchoredPosition.y = _hidePosition;
}

void QuitGamePopup::ShowPopup() {
  if (!_isPopupShowed) Toggle(true);
}

void QuitGamePopup::HidePopup() {
  // The back key stays subscribed until the panel is gone, so a second press during the slide out
  // must do nothing.
  if (_isPopupShowed) Toggle(false);
}

void QuitGamePopup::OnAcceptClick() {
  // Calling an empty std::function would throw.
  if (*OnAcceptClickHandler) (*OnAcceptClickHandler)();
}

void QuitGamePopup::Toggle(bool show) {
  _isPopupShowed = show;
  // Ends a slide that is still running, so that two do not move the panel at once.
  _tweenSequence.Kill(true);
  const Tween slide = tween::AnchorMove(GetObject(), kVertical, show ? 0 : _hidePosition, _duration);
  _tweenSequence = tween::NewSequence();
  _tweenSequence.Append(slide.Ease(show ? OutBack : InBack))
      .Join(tween::Fade(*blackout, show ? _blackOutFade : 0, _duration))
      .Owner(*this)
      .OnComplete(*this, show ? &QuitGamePopup::OnShown : &QuitGamePopup::OnHidden);
  // Takes effect at once, not when the slide ends.
  _graphicRaycaster->enabled = show;
}

void QuitGamePopup::OnShown() { EscapeButtonClickHandler::Subscribe({*this, &QuitGamePopup::HidePopup}); }
void QuitGamePopup::OnHidden() { EscapeButtonClickHandler::Unsubscribe({*this, &QuitGamePopup::HidePopup}); }

}  // namespace Vantoro::engine_utils::QuitGameScreen
