#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "gate/math_controller.h"
#include "gate/parental_gate.h"
#include "shell/audio/common_audio_clips.h"

namespace ParentalGateMathUtils {

// The popup that asks for a sum. The first one lives for the whole run; later ones destroy their objects.
class ParentalGateMath : public ParentalGate {
 public:
  enum class Orientation { Horizontal, Vertical };

  static inline engine::Ref<ParentalGateMath> instance;

  // Carries a canvas group of its own, and is anchored to the middle of the screen.
  engine::Ref<engine::Object> popupTransform;
  engine::Ref<MathController> mathController;
  // Each key's object is named after its digit.
  std::vector<engine::Ref<engine::Button>> numberButtons;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> layerCloseButton;
  engine::Ref<engine::Button> clearAnswerButton;
  EngineUtils::CommonAudioClips commonAudioClips;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::CanvasScaler> canvasScaler;
  // From Show until the popup has flown off and its callback has run.
  bool isPopupShown = false;

  void Show(engine::Callback<> callbackOnSuccess, engine::Callback<> callbackOnFail,
            bool withAnimation = true) override;
  void RemoveCallbacks();
  // Speaks one of the prompts of the current language.
  void PlayTask();

  void SetUpCanvasScale(Orientation orientation);
  void SetVerticalOrientation() { SetUpCanvasScale(Orientation::Vertical); }
  void SetHorizonatalOrientation() { SetUpCanvasScale(Orientation::Horizontal); }

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void WireKeys();
  void PressDigit(int digit);
  void PressClear();
  void PressClose();
  void PressLayer();
  void ClosePopupForEscape();
  void EnableClearButton(bool enable, bool withAnimation);

  void SetTouchEnabled(bool on);
  void SetCanvasShown(bool shown);
  engine::Vec2 OffScreenPosition() const;
  void FlyIn();
  // Without an action, an animated close ends in the failure callback.
  void ClosePopup(engine::Callback<> ActionOnClose, bool withAnimation);
  void FinishClosing(const engine::Callback<>& action);

  void NewTask();
  void OnResult(bool isRight);
  void CloseWithSuccess();
  void Shake();
  void AskAgain();

  engine::Vec2 clearAnswerBtnOriginPosition{};
  engine::Callback<> _calbackOnSuccess;
  engine::Callback<> _calbackOnFailure;
  bool touchEnabled = false;
  engine::Routine _askingAgain;
  engine::Ref<engine::AudioClip> _prompt;
};

}  // namespace ParentalGateMathUtils
