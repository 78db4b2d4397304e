/*
 * Shows a spinning circle on a backdrop, and fades both out on request or after a timeout. Show
 * first undoes what an earlier Hide began.
 */
#include "toolkit/preloader.h"

#include "engine/render/image.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kTimeoutSeconds = 10;

}  // namespace

void Preloader::Show() {
  for (Image* image : {&_circle->Get<Image>(), &GetObject().Get<Image>()}) {
    // A fade still under way would hide it again.
    tween::Kill(*image);
    image->color.a = 1;
  }
  GetObject().SetActive(true);
  // Ends the spin of an earlier Show, which would otherwise run along with the new one.
  tween::Kill(*_circle);
  tween::LocalRotate(_circle, -360, _speed).Relative().Ease(Linear).Loops(kEndless);
  StartTask(HideAfterTimeout());
}

void Preloader::Hide() {
  if (!GetObject().IsActiveSelf()) return;
  tween::Fade(_circle->Get<Image>(), 0, kFadeSeconds).Ease(InSine);
  // Only this fade switches the object off. The circle's fade is equally long, so neither is cut
  // short.
  tween::Fade(GetObject().Get<Image>(), 0, kFadeSeconds).Ease(InSine).OnComplete(*this, [this] {
    GetObject().SetActive(false);
  });
  tween::Kill(*_circle);
}

Task Preloader::HideAfterTimeout() {
  co_await Seconds(kTimeoutSeconds);
  Hide();
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
