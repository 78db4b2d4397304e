/*
 * Works out the screen's size in canvas units and in world units, and sorts the screen into a
 * type. Each result starts from ScreenSizeInPixels, read again on every call, so it follows a
 * turned or resized screen. GetScreenType goes by shape alone, while GetDeviceType also weighs the
 * diagonal in inches.
 */
#include "toolkit/screen_utils.h"

#include <limits>

#include "engine/core/screen.h"
#include "engine/render/camera.h"

using namespace engine;

namespace EngineUtils {

// One factor scales both sides, so the height comes out as `canvasHeight` and the width follows
// the shape: 2400 by 1200 pixels at 1080 give 2160 by 1080.
Vec2 ScreenUtils::ScreenSizeUI(float canvasHeight) {
  return canvasHeight / ScreenHeightInPixels() * ScreenSizeInPixels();
}

float ScreenUtils::ScreenWidthUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).x * multiplier;
}

float ScreenUtils::ScreenHeightUI(float multiplier, float canvasHeight) {
  return ScreenSizeUI(canvasHeight).y * multiplier;
}

float ScreenUtils::ConstantValueUI(float multiplier) {
  return std::min(ScreenWidthUI(multiplier), ScreenHeightUI(multiplier));
}

// Doubling the far corner's world position gives the whole size as long as the camera is centred
// on the world's origin.
Vec2 ScreenUtils::ScreenSize() { return 2.f * Camera::Main().ScreenToWorld(ScreenSizeInPixels()); }

float ScreenUtils::ConstantValue(float multiplier) {
  return std::min(ScreenWidth(multiplier), ScreenHeight(multiplier));
}

ScreenType ScreenUtils::GetScreenType() {
  constexpr double kSquarestPhone = 1.55;
  constexpr double kLongestPhone = 1.9;
  const double ratio = LongToShortRatio();
  // For example, 2048 by 1536 is 1.33, a tablet; 1920 by 1080 is 1.78, a phone; 2400 by 1080 is
  // 2.22, a long phone.
  if (ratio < kSquarestPhone) return ScreenType::Tablet;
  return ratio > kLongestPhone ? ScreenType::LongPhone : ScreenType::Phone;
}

Vec2 ScreenUtils::ScreenSizeInPixels() { return Screen::Size(); }

float ScreenUtils::LongToShortRatio() {
  const Vec2 size = ScreenSizeInPixels();
  return std::max(size.x, size.y) / std::min(size.x, size.y);
}

}  // namespace EngineUtils

namespace VantoroUtils::VTToolkitUtilities::ScreenUtils {

ScreenType ScreenUtils::GetDeviceType() {
  constexpr float kLargestPhoneInches = 6.5f;
  constexpr float kLongestTablet = 1.71f;
  const bool isTablet = DeviceDiagonalSizeInInches() > kLargestPhoneInches && GetAspectRatio() < kLongestTablet;
  return isTablet ? ScreenType::Tablet : ScreenType::Phone;
}

float ScreenUtils::DeviceDiagonalSizeInInches() {
  // A screen of unknown density counts as large, which leaves the decision to its shape.
  if (Screen::Dpi() == 0) return std::numeric_limits<float>::infinity();
  // 1080 by 2400 pixels at 400 dpi are 2.7 by 6 inches, a diagonal of about 6.58. That passes the
  // size limit, but a ratio of 2.22 still makes it a phone.
  return glm::length(Vec2(ScreenWidthInPixels(), ScreenHeightInPixels()) / Screen::Dpi());
}

}  // namespace VantoroUtils::VTToolkitUtilities::ScreenUtils
