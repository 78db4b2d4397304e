#pragma once

#include "engine/core/component.h"

// A diagnostic: logs a press, then no other for six seconds.
class OnScreenClicked : public engine::Component {
 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task ResetLater();
};
