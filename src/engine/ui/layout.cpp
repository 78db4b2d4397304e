/*
 * Runs a layout pass over the top scene in each layout phase, but only while a LayoutController
 * exists. The controllers keep that count themselves, and ask for the system when they are
 * constructed.
 */
#include "engine/ui/layout.h"

#include "engine/core/scenes.h"
#include "engine/core/service.h"
#include "engine/ui/layout_pass.h"

namespace engine {
namespace {

int controllerCount = 0;

struct LayoutSystem : System {
  LayoutPass pass;

  void Run(Phase phase) override {
    if (phase == Phase::Layout && controllerCount > 0) pass.Run(Scenes::Top());
  }
};

}  // namespace

Extent LayoutElement::Override(Axis axis, Extent extent) const {
  const Extent own = axis == kHorizontal ? Extent{minWidth, preferredWidth, flexibleWidth}
                                         : Extent{minHeight, preferredHeight, flexibleHeight};
  if (own.min >= 0) extent.min = own.min;
  if (own.preferred >= 0) extent.preferred = own.preferred;
  if (own.flexible >= 0) extent.flexible = own.flexible;
  // A least size also lifts the preferred one: 50 over 30 makes both 50.
  extent.preferred = std::max(extent.preferred, extent.min);
  return extent;
}

LayoutController::LayoutController() {
  ++controllerCount;
  Service<LayoutSystem>();
}

LayoutController::~LayoutController() { --controllerCount; }

}  // namespace engine
