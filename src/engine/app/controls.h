#pragma once

#include <map>

#include "engine/app/alert_panel.h"
#include "engine/core/engine.h"
#include "engine/input/input_queue.h"

namespace engine {

// Where the window and the driver hand in what the user does. It goes to the game, or to the alert while one is up.
class Controls : public Tracked {
 public:
  explicit Controls(Engine& engine);

  // In screen points.
  void Touch(int finger, TouchPhase phase, Vec2 point);
  // With an alert up, this picks its last button, the one that declines.
  void Back();
  void SetBackground(bool inBackground);

 private:
  void ShowCurrentAlert();
  void TouchAlert(int finger, TouchPhase phase, Vec2 point);

  Engine& _engine;
  Ref<AlertPanel> _alert;
  std::map<int, std::optional<int>> _buttonPressedByFinger;
};

}  // namespace engine
