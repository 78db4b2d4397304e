#pragma once

#include "engine/core/object.h"

// Carries the flag for the main menu's once-per-launch clean-up. Its object must outlive the first scene.
class CustomAppController : public engine::Component {
 public:
  static inline engine::Ref<CustomAppController> Instance;

  bool newGameLaunch = true;

 protected:
  void Created() override { Instance = this; }
};
