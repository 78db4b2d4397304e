/*
 * Classifies the device by its screen's pixel sizes: 1920 by 1200, a ratio of 1.6, still falls
 * within the tablet limit, and equal sides are not landscape.
 */
#pragma once

#include "engine/core/component.h"
#include "toolkit/screen_utils.h"

namespace EngineUtils {

class DeviceInfo : public engine::Component {
 public:
  static bool IsIpad() { return double(ScreenUtils::LongToShortRatio()) <= kLongestTablet; }
  static bool IsDeviceLandscape() { return ScreenUtils::ScreenWidthInPixels() > ScreenUtils::ScreenHeightInPixels(); }
  static bool IsDeviceRatioBiggerThan2() { return ScreenUtils::LongToShortRatio() > 2; }

 private:
  static constexpr double kLongestTablet = 1.61;
};

}  // namespace EngineUtils
