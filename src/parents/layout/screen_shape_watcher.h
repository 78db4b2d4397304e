#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/screen.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

// Reports the screen's first size and every later one, so that the layout ends up right however fast a window is
// dragged.
class ScreenShapeWatcher : public engine::Component {
 public:
  engine::Event<> changed;

 protected:
  void Update() override {
    if (std::exchange(_size, engine::Screen::Size()) != engine::Screen::Size()) changed();
  }

 private:
  engine::Vec2 _size{};
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
