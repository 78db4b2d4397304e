/*
 * Fades one shared full-screen picture by changing its alpha, and switches its canvas off once it
 * is hidden. The static calls pass through to the one instance that lives on across scenes. Both
 * fades share one tween, so a new request first stops the fade under way.
 */
#include "menu/gallery/gallery_background_controller.h"

#include "engine/tween/tweens.h"

using namespace engine;

void GalleryBackgroundController::Created() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
  GetObject().KeepAcrossScenes();
  _canvas = GetObject().Get<Canvas>();
}

void GalleryBackgroundController::EnableBackground() {
  if (Instance) Instance->EnableGalleryBackground();
}

void GalleryBackgroundController::DisableBackground() {
  if (Instance) Instance->DisableGalleryBackground();
}

Task GalleryBackgroundController::ShowBackground() {
  if (!Instance) return {};
  return Instance->ShowGalleryBackground();
}

Task GalleryBackgroundController::HideBackground() {
  if (!Instance) return {};
  return Instance->HideGalleryBackground();
}

void GalleryBackgroundController::SetVisible(bool visible) {
  _canvas->enabled = visible;
  image->color = kWhite.WithAlpha(visible ? 1 : 0);
}

Task GalleryBackgroundController::ShowGalleryBackground() {
  _showing = true;
  _lastTween.Kill();
  _canvas->enabled = true;
  _lastTween = tween::Fade(*image, 1, fadeDuration);
  co_await _lastTween;
  _showing = false;
}

Task GalleryBackgroundController::HideGalleryBackground() {
  _lastTween.Kill();
  image->color = kWhite;
  co_await Seconds(delayDuration);
  _lastTween = tween::Fade(*image, 0, fadeDuration);
  co_await _lastTween;
  // A show that is still running by now needs the canvas, so it stays on.
  if (!_showing) _canvas->enabled = false;
}
