#pragma once

#include "engine/core/object.h"

// Layout runs in every frame, so a changed field needs no announcement. All widths are settled before any height.
namespace engine {

// What an object asks for along one axis: its least size, the size it likes, and its share of any room left over.
struct Extent {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// Overrides what its object's layout group, or else its graphic, asks for. A negative value overrides nothing.
class LayoutElement : public Component {
 public:
  // Keeps the parent's layout group away from the object.
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  Extent Override(Axis axis, Extent extent) const;
};

// Base of what changes rectangles during layout.
class LayoutController : public Component {
 public:
  LayoutController();
  ~LayoutController() override;
};

// Gives its object the size that it asks for.
class ContentSizeFitter : public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  ContentSizeFitter() = default;
  ContentSizeFitter(FitMode horizontal, FitMode vertical) : horizontalFit(horizontal), verticalFit(vertical) {}
};

}  // namespace engine
