#pragma once

#include <memory>

#include "engine/core/component.h"
#include "toolkit/settings_asset.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

class UIKitConfig : public SettingsAsset {};

struct IAdaptive {
  virtual ~IAdaptive() = default;
  virtual void UpdateLayout() = 0;
};

// Arranges its part of a screen anew at the end of every frame in which its rectangle changed size.
class Adjuster : public engine::Component {
 public:
  std::shared_ptr<UIKitConfig> _uiKitConfig;

  // Must be safe to call any number of times.
  virtual void UpdateLayout() {}

  static bool IsTablet();
  static bool IsVertical();
  static bool IsHorizontal() { return !IsVertical(); }
  static bool IsVerticalPhone() { return !IsTablet() && IsVertical(); }
  static bool IsHorizontalPhone() { return !IsTablet() && IsHorizontal(); }
  static bool IsVerticalTablet() { return IsTablet() && IsVertical(); }
  static bool IsHorizontalTablet() { return IsTablet() && IsHorizontal(); }

 protected:
  void Enabled() override { _isActivationProcessComplete = true; }
  void Disabled() override { _isActivationProcessComplete = false; }
  void Resized() override { StartRoutine(UpdateLayoutAtEndOfFrame()); }

  bool _isActivationProcessComplete = false;

 private:
  engine::Task UpdateLayoutAtEndOfFrame();
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
