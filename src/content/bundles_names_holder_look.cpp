// The part of the pack item that the child sees.

#include "content/bundles_names_holder.h"
#include "content/downloading_animation.h"
#include "engine/anim/skeleton_views.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kArrowFadeSeconds = 0.2f;
constexpr float kClosingDelaySeconds = 0.5f;
constexpr float kSpinSeconds = 1.5f;
constexpr float kSpinDegrees = 180;

// A download can fail, and be tried again, while the last change is still playing: the newest one wins.
Tween ScaleTo(Object& object, float scale) {
  tween::Kill(object);
  return tween::Scale(object, scale, kScaleSeconds);
}

// Activates the object first, since ShrinkAway leaves it inactive. The scale is not reset, so
// growth carries on from wherever a shrink was cut short.
void Grow(Object& object) { ScaleTo(object.SetActive(true), 1); }

void ShrinkAway(Object& object) {
  ScaleTo(object, 0).OnComplete(object, [&object] { object.SetActive(false); });
}

void FadeAway(Image& image) {
  tween::Fade(image, 0, kArrowFadeSeconds).OnComplete(image, [&image] { image.GetObject().SetActive(false); });
}

}  // namespace

void BundlesNamesHolder::CheckForCDIcon() {
  if (!isDownloaded && !isBuiltIn) cdn_ui_Objects->SetActive(true);
}

void BundlesNamesHolder::RequestEnableSkeletonAnimation() {
  if (isDownloaded || isBuiltIn) Unfreeze();
}

void BundlesNamesHolder::Unfreeze() {
  if (packSkeleton) packSkeleton->freeze = false;
}

void BundlesNamesHolder::ShowLock() { Grow(lockBack->GetObject()); }

void BundlesNamesHolder::EnableAnimation() {
  for (const Ref<Image>& sign : downloadSigns) sign->GetObject().SetActive(true);
  mask->Get<RectMask>().enabled = true;
  Grow(*progressBar);
  Grow(*progressBarBackground);
  // Not ScaleTo, which would cut short the menu's own tween that hides the lock.
  tween::Scale(lockBack->GetObject(), 0, kScaleSeconds);
  cdn_ui_Objects->Get<DownloadingAnimation>().enabled = true;
}

// Switching the strip's component off ends its Update calls, so the arrows stay where they are
// until BaseToDefault lines them up again.
void BundlesNamesHolder::DisableDownloadAnimation() {
  log::Info("ANIMATION DISABLE WORKED ON {}", packName);
  ShrinkAway(*progressBar);
  ShrinkAway(*progressBarBackground);
  cdn_ui_Objects->Get<DownloadingAnimation>().enabled = false;
  loadAnimationIndicator->TurnOfIndicator();
}

void BundlesNamesHolder::BaseToDefault() {
  auto& strip = cdn_ui_Objects->Get<DownloadingAnimation>();
  // The list is rebuilt before LineUpArrows, which places just what the list holds. The first sign
  // stays active and, as the front entry, gets the lowest place; EnableAnimation activates the
  // rest.
  strip.images.clear();
  for (const Ref<Image>& sign : downloadSigns) {
    strip.images.push_back(sign->GetObject().SetActive(sign == downloadSigns.front()));
  }
  strip.MoveContentToDefault();
  strip.LineUpArrows();
  mask->Get<RectMask>().enabled = false;
}

Task BundlesNamesHolder::DelayDownloadedAnimation() {
  log::Info("WORKED ON PACK {}", packName);
  co_await Seconds(kClosingDelaySeconds);
  loadAnimationIndicator->enabled = false;
  StartRoutine(DownloadedAnimations());
}

Task BundlesNamesHolder::DownloadedAnimations() {
  CheckIfBundlesDownloadedEachPack(bundleNames);
  DisableDownloadAnimation();
  for (const Ref<Image>& sign : downloadSigns) FadeAway(*sign);
  ShrinkAway(downloadBottomSign->GetObject());
  PlayTick();
  Unfreeze();
  // The launcher is looked up at this moment and may be absent; the pack then finishes without
  // asking for the gallery.
  if (auto* launcher = Scenes::Find<GalleryLauncher>()) launcher->RequestOpenGallery(packName);
  // Nothing else here suspends, and the body needs a co_await to be a coroutine that yields a
  // Task.
  co_await NextFrame();
}

void BundlesNamesHolder::PlayTick() {
  Grow(checkSign->GetObject());
  Grow(particle->GetObject());
  Grow(lightningImage->GetObject());
  // Must follow Grow, which kills the tweens on this same object and would stop the spin. It also
  // times the tick: growth takes 0.5 s and the spin 1.5 s, so the tick stands at full size for
  // about a second before HideTick.
  tween::LocalRotate(lightningImage->GetObject(), kSpinDegrees, kSpinSeconds)
      .OnComplete(*this, &BundlesNamesHolder::HideTick);
}

void BundlesNamesHolder::HideTick() {
  ShrinkAway(checkSign->GetObject());
  ShrinkAway(particle->GetObject());
  ShrinkAway(backgroundShadow->GetObject());
  // Not ShrinkAway, because the end of this tween also hides the whole download display. The other
  // three shrink over the same 0.5 s, so they are not cut off early.
  ScaleTo(lightningImage->GetObject(), 0).OnComplete(*this, [this] {
    lightningImage->GetObject().SetActive(false);
    cdn_ui_Objects->SetActive(false);
  });
}
