#pragma once

#include "engine/core/object.h"

namespace VantoroUtils::VTToolkitUtilities::ScreenUtils {

// Shows and hides panels. Each call first completes whatever the panel was doing.
class VTTweener {
 public:
  // From and to the left, by the panel's own width.
  static void ShowWithSlide(engine::Object& item);
  static void HideWithSlide(engine::Object& item);
  static void ShowWithScale(engine::Object& item);
  static void HideWithScale(engine::Object& item);
};

}  // namespace VantoroUtils::VTToolkitUtilities::ScreenUtils
