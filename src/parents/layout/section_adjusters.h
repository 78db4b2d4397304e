#pragma once

#include "engine/ui/layout_group.h"
#include "toolkit/adjuster.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using VTToolkitUIElements::UIKit::Adjuster;

// Sets the scaler beside it, so that a phone's long side is always 1440 units.
class CanvasAdjuster : public Adjuster {
 public:
  void UpdateLayout() override;
};

// These three stand their two parts one above the other on a phone in portrait, and side by side everywhere else.
// Each expects an AdaptiveLayoutGroup beside it.

class CalloutAdjuster : public Adjuster {
 public:
  engine::Ref<engine::VerticalLayoutGroup> _leftContainer;
  engine::Ref<engine::VerticalLayoutGroup> _leftHeading;
  engine::Ref<engine::VerticalLayoutGroup> _leftParagraph;
  engine::Ref<engine::VerticalLayoutGroup> _rightContainer;

 protected:
  void UpdateLayout() override;
};

class FooterAdjuster : public Adjuster {
 public:
  engine::Ref<engine::HorizontalLayoutGroup> _leftContainer;
  engine::Ref<engine::HorizontalLayoutGroup> _rightContainer;

 protected:
  void UpdateLayout() override;
};

class ColumnAdjuster : public Adjuster {
 public:
  // The same two containers, each with a layout group, in their portrait and landscape roles.
  engine::Ref<engine::Object> _topContainer;
  engine::Ref<engine::Object> _bottomContainer;
  engine::Ref<engine::Object> _leftContainer;
  engine::Ref<engine::Object> _rightContainer;

 protected:
  void UpdateLayout() override;
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
