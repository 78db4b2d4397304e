#pragma once

#include "parents/for_parents_controller.h"

namespace parents_ui {

// Adds the top bar, the fade and the side menu to the controller's canvas, and gives the controller its menu fields.
VantoroUtils::VTToolkitAppIntegration::ForParents::MenuAdjuster& AddSideMenu(
    VantoroUtils::VTToolkitAppIntegration::ForParents::ForParentsController& controller);

}  // namespace parents_ui
