#pragma once

#include "engine/core/math.h"

namespace EngineUtils {

enum class ScreenType { Tablet, Phone, LongPhone };

// The screen as it is at the moment of the call. "Points" are world units of the main camera; in the conversions,
// "pixels" are units of the canvas.
class ScreenUtils {
 public:
  using Vec2 = engine::Vec2;
  static constexpr float kCanvasHeight = 1080;

  static Vec2 ScreenSizeUI(float canvasHeight = kCanvasHeight);
  static float ScreenWidthUI(float multiplier = 1, float canvasHeight = kCanvasHeight);
  static float ScreenHeightUI(float multiplier = 1, float canvasHeight = kCanvasHeight);
  // A share of the shorter side.
  static float ConstantValueUI(float multiplier = 1);

  static Vec2 ScreenSize();
  static float ScreenWidth(float multiplier = 1) { return ScreenSize().x * multiplier; }
  static float ScreenHeight(float multiplier = 1) { return ScreenSize().y * multiplier; }
  static float ConstantValue(float multiplier = 1);

  // `x` and `y` are shares of the screen, from its lower left corner.
  static Vec2 GetScreenInWorldPoint(float x, float y) { return (Vec2(x, y) - 0.5f) * ScreenSize(); }
  static Vec2 GetUIScreenPosition(float x, float y) { return ScreenSizeInPixels() * Vec2(x, y); }

  static float PointsToPixels(float points) { return PixelsPerPoint() * points; }
  static Vec2 PointsToPixels(Vec2 points) { return PixelsPerPoint() * points; }
  static float PixelsToPoints(float pixels) { return pixels / PixelsPerPoint(); }
  static Vec2 PixelsToPoint(Vec2 pixels) { return pixels / PixelsPerPoint(); }

  // By shape alone, whichever way the device is held.
  static ScreenType GetScreenType();
  static bool IsTablet() { return GetScreenType() == ScreenType::Tablet; }
  static bool IsPhone() { return GetScreenType() == ScreenType::Phone; }
  static bool IsLongPhone() { return GetScreenType() == ScreenType::LongPhone; }

  static float GetLongPhonePaddingUI() { return ScreenHeightUI(kLongPhonePadding); }
  static float GetLongPhonePadding() { return ScreenHeight(kLongPhonePadding); }
  static float GetDistanceToPutOnMove() { return 0.5f; }
  static float GetDistanceToPutOnRelease() { return 1.4f; }

 protected:
  static Vec2 ScreenSizeInPixels();
  static float ScreenWidthInPixels() { return ScreenSizeInPixels().x; }
  static float ScreenHeightInPixels() { return ScreenSizeInPixels().y; }
  static float LongToShortRatio();

 private:
  friend class DeviceInfo;
  static constexpr float kLongPhonePadding = 0.08f;

  static float PixelsPerPoint() { return ScreenHeightUI() / ScreenHeight(); }
};

}  // namespace EngineUtils

namespace VantoroUtils::VTToolkitUtilities::ScreenUtils {

using EngineUtils::ScreenType;

// Adds a device type that takes the physical size into account.
class ScreenUtils : public EngineUtils::ScreenUtils {
 public:
  static constexpr float s_referenceScreenWidth = 1440;
  static constexpr float s_referenceScreenHeight = kCanvasHeight;

  // Never LongPhone.
  static ScreenType GetDeviceType();
  static bool IsThisPhone() { return GetDeviceType() == ScreenType::Phone; }
  static float GetAspectRatio() { return LongToShortRatio(); }

 private:
  static float DeviceDiagonalSizeInInches();
};

}  // namespace VantoroUtils::VTToolkitUtilities::ScreenUtils
