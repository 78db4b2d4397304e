#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Vantoro::engine_utils::BackButton {

// The one reader of the back key. The first hub lives for the whole run; later ones destroy their objects. A screen
// blocks the key by switching its event system off.
class EscapeButtonClickHandler : public engine::Component {
 public:
  // Seconds that must pass between two events.
  static constexpr float FrameDelta = 0.6f;

  // Subscribe({*this, &Screen::OnBack}). Only a method can be unsubscribed, not a lambda.
  static void Subscribe(engine::Callback<> callback) { OnBackButtonClicked->Add(std::move(callback)); }
  static void Unsubscribe(const engine::Callback<>& callback) { OnBackButtonClicked->Remove(callback); }

 protected:
  void Created() override;
  void Update() override;

 private:
  static inline engine::RunScoped<float> _frameCounter;
  static inline engine::Ref<EscapeButtonClickHandler> _instance;
  static inline engine::RunScoped<engine::Event<>> OnBackButtonClicked;
};

}  // namespace Vantoro::engine_utils::BackButton
