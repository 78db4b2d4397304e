#pragma once

#include "engine/input/events.h"

// Swallows the presses on its object, so that they reach no handler above it.
class PopCloser : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEvent&) override {}
  void OnPointerUp(engine::PointerEvent&) override {}
};
