#pragma once

#include "engine/ui/layout_group.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

// A column that can turn into a row.
class AdaptiveLayoutGroup : public engine::LinearLayoutGroup {
 public:
  bool _isVertical = true;

  bool IsVertical() const { return _isVertical; }
  void SetIsVertical(bool isVertical) { _isVertical = isVertical; }

 protected:
  engine::Axis MainAxis() const override { return _isVertical ? engine::kVertical : engine::kHorizontal; }
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
