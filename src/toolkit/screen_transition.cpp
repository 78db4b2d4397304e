/*
 * Fades one shared image over the screen and back. ShowBlinds closes the curtain, raises OnFadeOut
 * and, in auto mode, starts HideBlinds. Both fade through FadeTo, which makes the image block
 * input from the start of the fade.
 */
#include "toolkit/screen_transition.h"

#include "engine/core/resources.h"
#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

ScreenTransition& ScreenTransition::Instance() {
  if (!_instance) {
    const Ref<Object> object = Resources::Instantiate(kResource);
    object->name = "[=ScreenTransition= Controller]";
    // Stored at once, because Start runs later and a second call before then would make another
    // curtain.
    _instance = object->Get<ScreenTransition>();
  }
  return *_instance;
}

Image& ScreenTransition::ImageForTransition() const { return EngineUtils::Curtain::OverlayOf(GetObject()); }

Task ScreenTransition::ShowBlinds(float duration, std::optional<Color> transitionColor) {
  // Starts from clear whatever alpha the caller's colour has.
  ImageForTransition().color = transitionColor.value_or(kWhite).WithAlpha(0);
  co_await FadeTo(1, duration / 2);
  OnFadeOut();
  // The mode is read after OnFadeOut, so a listener can still change it for this transition.
  // ShowBlinds does not wait for the curtain to lift.
  if (AutoMode()) StartRoutine(HideBlinds(duration));
}

Task ScreenTransition::HideBlinds(float duration) {
  co_await FadeTo(0, duration / 2);
  // Input stays blocked until the curtain is fully clear.
  SetEnabled(false);
}

void ScreenTransition::Start() {
  // A curtain that was not made by Instance registers itself here.
  _instance = *this;
  GetObject().Get<Canvas>().sortingOrder = EngineUtils::Curtain::kSortingOrder;
  GetObject().KeepAcrossScenes();
  // A curtain made on first use is already closing by now, in the colour that its caller chose.
  if (!tween::IsTweening(ImageForTransition())) {
    ImageForTransition().color = EngineUtils::Curtain::RestingColor(originColorToFade, originColor);
  }
}

Task ScreenTransition::FadeTo(float opacity, float seconds) {
  SetEnabled(true);
  co_await tween::Fade(ImageForTransition(), opacity, seconds);
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
