#pragma once

#include "engine/input/dispatch.h"
#include "toolkit/swipeable_gallery.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

// Turns the gallery beside it by a sideways swipe, and leaves any other drag to the page.
class GallerySwipe : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
 public:
  void OnBeginDrag(engine::PointerEvent& event) override {
    if (event.DragAxis() == engine::kVertical) return void(engine::HandDragToParent(GetObject(), event));
    auto& gallery = GetObject().Get<VTToolkitUtilities::AppUtils::Engine::SwipeableGallery>();
    if (gallery._hasNavigation) gallery.Move(event.position.x < event.pressPosition.x ? 1 : -1);
  }
  void OnDrag(engine::PointerEvent&) override {}
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
