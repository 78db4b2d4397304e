#pragma once

#include "startup/initial_settings.h"

namespace EngineUtils {

// The plain start-up: the intro, then the target scene.
class IntroScene : public InitialSettings {
 protected:
  void StartGame() override {}
};

}  // namespace EngineUtils
