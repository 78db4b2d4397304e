#pragma once

#include <optional>

#include "engine/device/alerts.h"
#include "engine/render/drawable.h"

namespace engine {

// How the device's alert looks here: a modal panel over the game. It stands outside the pointer event system, because
// it must be answerable while a scene has switched that off.
class AlertPanel : public Component {
 public:
  static AlertPanel& Open(const Alert& alert);

  // The index of the button at a screen point.
  std::optional<int> ButtonAt(Vec2 screenPoint) const;

 private:
  std::vector<Ref<Object>> _buttons;
};

}  // namespace engine
