#pragma once

#include "engine/core/service.h"

namespace engine {

enum class ScreenOrientation { AutoRotation, Landscape, Portrait };

// The ways that a phone may turn the picture. A desktop window does not turn, so there they are only kept.
struct AutoRotation {
  bool toPortrait = false;
  bool toPortraitUpsideDown = false;
  bool toLandscapeLeft = true;
  bool toLandscapeRight = true;
  // Any other value holds the picture still.
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;

  static AutoRotation& Current() { return Service<AutoRotation>(); }
};

}  // namespace engine
