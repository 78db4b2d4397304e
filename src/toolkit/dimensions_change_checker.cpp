/*
 * Reports a resize only if enough time has passed since creation or the last report.
 */
#include "toolkit/dimensions_change_checker.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::ScreenUtils {

void DimensionsChangeChecker::Created() { _lastScreenChangeCalculationTime = Time::Now(); }

void DimensionsChangeChecker::Resized() {
  // After a report at 10.0 s, a change at 10.4 is dropped and leaves the time alone, so one at
  // 10.5 is reported.
  if (Time::Now() - _lastScreenChangeCalculationTime < s_timeBetweenScreenChangeCalculations) return;
  _lastScreenChangeCalculationTime = Time::Now();
  log::Info("Window dimensions changed to {}x{}", Screen::Width(), Screen::Height());
  _onDimensionsChange();
}

}  // namespace VantoroUtils::VTToolkitUtilities::ScreenUtils
