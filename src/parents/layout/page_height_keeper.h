#pragma once

#include "engine/ui/layout.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

// Keeps a short page as high as its viewport, so that its footer lies at the bottom of the screen.
class PageHeightKeeper : public engine::Component {
 protected:
  void LateUpdate() override {
    GetObject().Get<engine::LayoutElement>().minHeight = GetObject().Parent()->Rect().Height();
  }
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
