#pragma once

#include "engine/core/component.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// Writes the version and the build number into the text on its object.
class AppBuild : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
