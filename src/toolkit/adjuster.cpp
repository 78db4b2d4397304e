/*
 * Tells tablets from phones and upright screens from wide ones, and puts a resize's layout off
 * until the frame's end; a square screen counts as horizontal.
 */
#include "toolkit/adjuster.h"

#include "engine/core/screen.h"
#include "toolkit/screen_utils.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUIElements::UIKit {

bool Adjuster::IsTablet() { return !VTToolkitUtilities::ScreenUtils::ScreenUtils::IsThisPhone(); }

bool Adjuster::IsVertical() { return Screen::Width() < Screen::Height(); }

Task Adjuster::UpdateLayoutAtEndOfFrame() {
  co_await EndOfFrame();
  UpdateLayout();
}

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
