/*
 * Leads the gate through one showing. Show resets the popup, poses a task and flies it in; the
 * answer comes back through OnResult, which either ends in CloseWithSuccess or shakes the popup
 * and asks again with a new task, as often as needed. Closing by hand takes the same ClosePopup
 * path, but with no action. Touch is on only while an answer is awaited, and an animation or
 * routine that leads to the next step must be stopped by whatever breaks the chain.
 */
#include "gate/parental_gate_math.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/locale/catalogue.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_clip_extensions.h"
#include "shell/escape_button_click_handler.h"
#include "toolkit/my_native_bindings.h"
#include "toolkit/platform_utils.h"
#include "toolkit/screen_utils.h"

namespace ParentalGateMathUtils {

using namespace engine;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::PlatformUtils;
using Vantoro::engine_utils::BackButton::EscapeButtonClickHandler;
using VTToolkitUtilities::NativeBindings::MyNativeBindings;

namespace {

// The screen's short side, in canvas units.
constexpr float kTabletReference = 1170;
constexpr float kPhoneReference = 940;

constexpr float kCanvasFadeSeconds = 0.1f;
constexpr float kFlyInSeconds = 0.7f;
constexpr float kFlyOutSeconds = 0.5f;
constexpr float kOffScreenDegrees = 90;
constexpr float kShakeDistance = 10;
constexpr float kShakeStepSeconds = 0.2f;
constexpr int kPromptsPerLanguage = 5;

std::string PromptLanguageCode() {
  const std::string code = locale::CurrentLanguageCode();
  // Only the iOS preference can turn en into en-GB; elsewhere English stays en.
  const bool isBritish =
      code == "en" && Utils::GetPlatform() == AppPlatform::IOS && MyNativeBindings::GetPrefferedLanguage() == "en-GB";
  return isBritish ? "en-GB" : code;
}

}  // namespace

void ParentalGateMath::Created() {
  if (instance) return GetObject().Destroy();
  GetObject().KeepAcrossScenes();
  instance = this;
  SetTouchEnabled(false);
  canvasGroup->blocksRaycasts = false;
  // Has to be read before EnableClearButton, which places the key relative to it.
  clearAnswerBtnOriginPosition = clearAnswerButton->GetObject().Rect().anchoredPosition;
  EnableClearButton(false, false);
  WireKeys();
  SetUpCanvasScale(Screen::Height() >= Screen::Width() ? Orientation::Vertical : Orientation::Horizontal);
  EscapeButtonClickHandler::Subscribe({*this, &ParentalGateMath::ClosePopupForEscape});
}

void ParentalGateMath::Destroyed() {
  EscapeButtonClickHandler::Unsubscribe({*this, &ParentalGateMath::ClosePopupForEscape});
}

// The two settings must name the same side: upright, the reference gives a width and the match is
// 0; otherwise it gives a height and the match is 1.
void ParentalGateMath::SetUpCanvasScale(Orientation orientation) {
  const float size = EngineUtils::ScreenUtils::IsTablet() ? kTabletReference : kPhoneReference;
  const bool isVertical = orientation == Orientation::Vertical;
  canvasScaler->referenceResolution = isVertical ? Vec2(size, 0) : Vec2(0, size);
  canvasScaler->matchWidthOrHeight = isVertical ? 0 : 1;
}

void ParentalGateMath::Show(Callback<> callbackOnSuccess, Callback<> callbackOnFail, bool withAnimation) {
  isPopupShown = true;
  // The last showing may have been broken off at any point.
  StopAllRoutines();
  mathController->RestoreTask();
  EnableClearButton(false, false);
  NewTask();
  // Used as a reset: it stops what still moves, parks the popup where FlyIn starts, and with an
  // empty action runs no callback, so those of a showing cut short are simply replaced.
  ClosePopup({}, false);

  _calbackOnSuccess = std::move(callbackOnSuccess);
  _calbackOnFailure = std::move(callbackOnFail);
  SetCanvasShown(true);
  // Without the flight, no prompt is spoken at first.
  if (withAnimation) return FlyIn();
  popupTransform->Rect().anchoredPosition = {};
  popupTransform->localRotation = 0;
  SetTouchEnabled(true);
}

void ParentalGateMath::RemoveCallbacks() { _calbackOnSuccess = _calbackOnFailure = nullptr; }

void ParentalGateMath::PlayTask() {
  const int number = Random::Range(1, kPromptsPerLanguage + 1);
  // A quick wrong answer asks again before a long prompt has ended: one voice at a time.
  AudioClipExtensions::StopSound(_prompt);
  _prompt = AudioClip::Find("localization/" + PromptLanguageCode() + "/title-" + std::to_string(number));
  AudioClipExtensions::PlaySound(_prompt);
}

// The canvas group keeps new touches out, while the flag stops clicks that were already under way.
void ParentalGateMath::SetTouchEnabled(bool on) {
  touchEnabled = on;
  popupTransform->Get<CanvasGroup>().blocksRaycasts = on;
}

void ParentalGateMath::SetCanvasShown(bool shown) {
  canvasGroup->blocksRaycasts = shown;
  layerCloseButton->enabled = shown;
  tween::Kill(*canvasGroup);
  tween::Fade(*canvasGroup, shown ? 1 : 0, kCanvasFadeSeconds);
}

// One screen height below the lower right corner.
Vec2 ParentalGateMath::OffScreenPosition() const { return popupTransform->Rect().ParentRect().At({1, -1}); }

void ParentalGateMath::FlyIn() {
  tween::AnchorMove(popupTransform, Vec2(0), kFlyInSeconds).Ease(OutBack);
  // Both tweens last equally long, so one completion stands for the whole flight.
  tween::LocalRotate(popupTransform, 0, kFlyInSeconds).Ease(OutSine).OnComplete(*this, [this] {
    PlayTask();
    SetTouchEnabled(true);
  });
}

void ParentalGateMath::ClosePopup(Callback<> ActionOnClose, bool withAnimation) {
  SetTouchEnabled(false);
  // Left running, it would speak a prompt and turn touch back on during the flight out.
  _askingAgain.Stop();
  AudioClipExtensions::StopSound(_prompt);
  tween::Kill(*popupTransform);
  if (withAnimation) {
    tween::AnchorMove(popupTransform, OffScreenPosition(), kFlyOutSeconds).Ease(InBack);
    // The failure callback is looked up when the flight ends, so RemoveCallbacks still works
    // during it.
    tween::LocalRotate(popupTransform, kOffScreenDegrees, kFlyOutSeconds)
        .Ease(InSine)
        .OnComplete(*this, [this, ActionOnClose] { FinishClosing(ActionOnClose ? ActionOnClose : _calbackOnFailure); });
    return;
  }
  ActionOnClose();
  canvasGroup->alpha = 0;
  popupTransform->Rect().anchoredPosition = OffScreenPosition();
  popupTransform->localRotation = kOffScreenDegrees;
}

void ParentalGateMath::FinishClosing(const Callback<>& action) {
  action();
  StopAllRoutines();
  SetCanvasShown(false);
  // Otherwise the cursor would blink on, unseen, for the rest of the run.
  mathController->ClearTask();
  isPopupShown = false;
}

// The result callback is handed over each time, since ClearTask drops it.
void ParentalGateMath::NewTask() { mathController->GenerateMathTask({*this, &ParentalGateMath::OnResult}); }

void ParentalGateMath::OnResult(bool isRight) {
  // Comes first, so that no further digit can be judged while this result plays out.
  SetTouchEnabled(false);
  AudioClipExtensions::PlaySound(isRight ? commonAudioClips.parentalGateRightClip
                                         : commonAudioClips.parentalGateWrongClip);
  if (!isRight) return Shake();
  StartRoutine(mathController->CorrectAnswerAnimation({*this, &ParentalGateMath::CloseWithSuccess}));
}

// Wrapped, so that an empty success callback does not count as "no action" and end in the failure callback.
void ParentalGateMath::CloseWithSuccess() {
  ClosePopup({*this, [this] { _calbackOnSuccess(); }}, true);
}

void ParentalGateMath::Shake() {
  const auto moveBy = [this](float distance, Easing ease) {
    return tween::AnchorMove(popupTransform, kHorizontal, distance, kShakeStepSeconds).Relative().Ease(ease);
  };
  tween::Kill(*popupTransform);
  // The steps go to -10, to +10 and back to 0, so the popup ends where it began after 0.6 seconds.
  // The old task starts to shrink at 0.2 and is gone by 0.4, before AskAgain replaces it.
  tween::NewSequence()
      .Append(moveBy(-kShakeDistance, OutSine))
      .AppendCallback({*mathController, &MathController::ClearTask})
      .Append(moveBy(2 * kShakeDistance, InOutSine))
      .Append(moveBy(-kShakeDistance, InOutSine))
      .Owner(*popupTransform)
      .OnComplete(*this, &ParentalGateMath::AskAgain);
}

void ParentalGateMath::AskAgain() {
  // Posed while the images are still shrunk, so the digits change unseen.
  NewTask();
  _askingAgain = StartRoutine(mathController->ShowTaskAgain({*this, [this] { SetTouchEnabled(true); }}));
}

}  // namespace ParentalGateMathUtils
