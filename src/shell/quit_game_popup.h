#pragma once

#include "engine/core/application.h"
#include "engine/core/service.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class GraphicRaycaster;
}  // namespace engine

namespace Vantoro::engine_utils::QuitGameScreen {

// The panel that slides in over a blackout and asks whether to leave the app.
class QuitGamePopup : public engine::Component {
 public:
  static inline engine::Ref<QuitGamePopup> Instance;
  static inline engine::RunScoped<std::function<void()>> OnAcceptClickHandler{engine::Application::Quit};

  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Button> declineButton;
  // Its object carries the raycaster through which the panel takes presses.
  engine::Ref<engine::Image> blackout;
  float _hidePosition = -2000;

  // From the moment it is told to show until it is told to hide.
  bool IsPopupShowed() const { return _isPopupShowed; }
  void ShowPopup();
  void HidePopup();
  void OnAcceptClick();

 protected:
  void Created() override;

 private:
  static constexpr float _duration = 0.5f;
  static constexpr float _blackOutFade = 0.5f;

  void Toggle(bool show);
  void OnShown();
  void OnHidden();

  bool _isPopupShowed = false;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
  engine::Sequence _tweenSequence;
};

}  // namespace Vantoro::engine_utils::QuitGameScreen
