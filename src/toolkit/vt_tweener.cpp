/*
 * Slides or scales a panel in and out with tweens of 0.3 seconds. Earlier tweens on the panel are
 * settled before a new one starts, and the hiding methods deactivate it only on completion.
 */
#include "toolkit/vt_tweener.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::ScreenUtils {
namespace {

constexpr float kSeconds = 0.3f;

void Settle(Object& item) { tween::Kill(item, /*complete=*/true); }

}  // namespace

void VTTweener::ShowWithSlide(Object& item) {
  Settle(item);
  // A panel 400 wide starts at -400 and slides to 0.
  item.Rect().anchoredPosition = {-item.Rect().Width(), 0};
  item.SetActive(true);
  tween::AnchorMove(item, kHorizontal, 0, kSeconds).Ease(OutSine);
}

void VTTweener::HideWithSlide(Object& item) {
  item.SetActive(true);
  Settle(item);
  tween::AnchorMove(item, kHorizontal, -item.Rect().Width(), kSeconds).Ease(InSine).OnComplete(item, [&item] {
    item.SetActive(false);
  });
}

void VTTweener::ShowWithScale(Object& item) {
  Settle(item);
  item.SetScale(0);
  item.SetActive(true);
  tween::Scale(item, 1.f, kSeconds).Ease(OutSine);
}

void VTTweener::HideWithScale(Object& item) {
  Settle(item);
  tween::Scale(item, 0.f, kSeconds).Ease(InSine).OnComplete(item, [&item] {
    // The scale is restored, because ShowWithSlide does not set it and would otherwise bring in a
    // panel of size zero.
    item.SetScale(1);
    item.SetActive(false);
  });
}

}  // namespace VantoroUtils::VTToolkitUtilities::ScreenUtils
