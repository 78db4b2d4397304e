#pragma once

#include "toolkit/adjuster.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using VTToolkitUIElements::UIKit::Adjuster;

// Both share the parent's width, less its paddings, among the columns of the grid beside them.

// Three columns, and fewer on a narrow screen in portrait.
class FlexibleGrid3in1Adjuster : public Adjuster {
 protected:
  void Start() override;
  void UpdateLayout() override;

 private:
  float _paddings = 0;
};

// Two columns where two ideal cells fit, otherwise one.
class Grid2in1Adjuster : public Adjuster {
 public:
  float _idealCellSize = 0;

 protected:
  void UpdateLayout() override;

 private:
  float _paddings = 0;
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
