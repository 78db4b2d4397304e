#pragma once

#include "engine/input/events.h"
#include "engine/text/text.h"

namespace ParentalGateMathUtils {

// Tints the label of a pad key while it is held.
class ButtonController : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Text> text;

  void OnPointerDown(engine::PointerEvent&) override { text->color = kHeldColor; }
  void OnPointerUp(engine::PointerEvent&) override { text->color = engine::kWhite; }

 private:
  static constexpr engine::Color kHeldColor{0.6f, 0.824f, 0.973f, 1};
};

}  // namespace ParentalGateMathUtils
