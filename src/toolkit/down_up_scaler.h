#pragma once

#include "engine/ui/button.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// Shrinks the button on its object while it is pressed.
class DownUpScaler : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
 public:
  float _time = 0.1f;
  float _scale = 0.95f;
  // When off, the resting scale is 1.
  bool _useOriginalScale = true;

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& /*event*/) override {}
  void OnPointerExit(engine::PointerEvent& event) override { OnPointerUp(event); }

 protected:
  void Created() override;

 private:
  engine::Ref<engine::Button> _button;
  engine::Vec2 _originScale{1, 1};
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
