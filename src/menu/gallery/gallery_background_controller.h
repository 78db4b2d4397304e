#pragma once

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"

// A full-screen picture that fades in and out on request. The first one lives for the whole run; later ones destroy
// their objects. Without one, the static functions do nothing.
class GalleryBackgroundController : public engine::Component {
 public:
  static inline engine::Ref<GalleryBackgroundController> Instance;

  engine::Ref<engine::Image> image;
  // How long a hide waits before it fades.
  float delayDuration = 0.25f;
  float fadeDuration = 1;

  static void EnableBackground();
  static void DisableBackground();
  static engine::Task ShowBackground();
  static engine::Task HideBackground();

 protected:
  void Created() override;

 private:
  void EnableGalleryBackground() { SetVisible(true); }
  void DisableGalleryBackground() { SetVisible(false); }
  engine::Task ShowGalleryBackground();
  engine::Task HideGalleryBackground();
  void SetVisible(bool visible);

  engine::Ref<engine::Canvas> _canvas;
  engine::Tween _lastTween;
  bool _showing = false;
};
