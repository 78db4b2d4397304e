/*
 * Turns presses of the gate's buttons and of the escape key into calls on the sum or on
 * ClosePopup, and moves the clear key in and out. Digits, the clear key and the layer button count
 * only while touch is enabled. The clear key follows the sum's hasInput, so it is offered only
 * while exactly one digit stands in the answer.
 */
#include "engine/tween/tweens.h"
#include "gate/parental_gate_math.h"
#include "shell/audio/audio_clip_extensions.h"

namespace ParentalGateMathUtils {

using namespace engine;

namespace {

// How the clear key waits while there is nothing to clear.
constexpr Vec2 kHiddenOffset{27, 0};
constexpr float kHiddenScale = 0.8f;
constexpr float kSlideInSeconds = 0.2f;
constexpr float kSlideOutSeconds = 0.1f;
constexpr float kScaleSeconds = 0.2f;

}  // namespace

// The gate owns these listeners, so they end with it.
void ParentalGateMath::WireKeys() {
  for (const Ref<Button>& key : numberButtons) {
    // The name is read once, here; std::stoi throws if it does not start with a number.
    key->onClick.Add(*this, [this, digit = std::stoi(key->GetObject().name)] { PressDigit(digit); });
  }
  closeButton->onClick.Add(*this, &ParentalGateMath::PressClose);
  layerCloseButton->onClick.Add(*this, &ParentalGateMath::PressLayer);
  clearAnswerButton->onClick.Add(*this, &ParentalGateMath::PressClear);
}

void ParentalGateMath::PressDigit(int digit) {
  // Two fingers can lift in the same frame, after the first has decided the answer.
  if (!touchEnabled) return;
  AudioClipExtensions::PlaySound(commonAudioClips.parentalGateNumberClickClip);
  mathController->Input(digit);
  // Slides the key in after the first digit and out again after the second, which has just been
  // judged.
  EnableClearButton(mathController->hasInput, true);
}

void ParentalGateMath::PressClear() {
  if (!touchEnabled) return;
  AudioClipExtensions::PlaySound(commonAudioClips.getClip);
  mathController->ClearAnswer();
  EnableClearButton(mathController->hasInput, true);
}

void ParentalGateMath::PressClose() {
  AudioClipExtensions::PlaySound(commonAudioClips.clickClip);
  ClosePopup({}, true);
}

void ParentalGateMath::PressLayer() {
  if (touchEnabled) ClosePopup({}, true);
}

void ParentalGateMath::ClosePopupForEscape() {
  // Goes by the showing and not by touch, so it also answers while the popup flies in.
  if (isPopupShown) ClosePopup({}, true);
}

void ParentalGateMath::EnableClearButton(bool enable, bool withAnimation) {
  Object& key = clearAnswerButton->GetObject();
  Image& image = key.Get<Image>();
  const Vec2 hiddenPosition = clearAnswerBtnOriginPosition + kHiddenOffset;
  tween::Kill(key);
  tween::Kill(image);
  image.raycastTarget = enable;
  // Sliding in starts from the hidden pose, even when the key is already showing; sliding out
  // starts from wherever it is.
  if (enable || !withAnimation) {
    key.Rect().anchoredPosition = hiddenPosition;
    key.SetScale(kHiddenScale);
    image.color = kWhite.WithAlpha(0);
  }
  if (!enable && !withAnimation) return;

  const float seconds = enable ? kSlideInSeconds : kSlideOutSeconds;
  tween::Fade(image, enable ? 1 : 0, seconds);
  tween::AnchorMove(key, enable ? clearAnswerBtnOriginPosition : hiddenPosition, seconds).Ease(OutSine);
  tween::Scale(key, enable ? 1 : kHiddenScale, kScaleSeconds);
}

}  // namespace ParentalGateMathUtils
