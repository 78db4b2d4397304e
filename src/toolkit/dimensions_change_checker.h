#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace VantoroUtils::VTToolkitUtilities::ScreenUtils {

// Reports that its rectangle changed size. A change that follows too soon on the last is dropped, not deferred.
class DimensionsChangeChecker : public engine::Component {
 public:
  static constexpr float s_timeBetweenScreenChangeCalculations = 0.5f;

  engine::Event<> _onDimensionsChange;

 protected:
  void Created() override;
  void Resized() override;

 private:
  double _lastScreenChangeCalculationTime = 0;
};

}  // namespace VantoroUtils::VTToolkitUtilities::ScreenUtils
