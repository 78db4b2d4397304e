#pragma once

#include "engine/core/object.h"
#include "toolkit/adjuster.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using VTToolkitUIElements::UIKit::Adjuster;

// The home page: rows of a picture and a text whose sides alternate, or, when narrow, each picture above its text.
// Every block has a layout group and a layout element; one named "ImageBlock" has a gallery at child 0 of child 0.
class TwoOneColumnsAdjuster : public Adjuster {
 public:
  // Below this width there is one column.
  float _switchThreshold = 0;
  engine::Ref<engine::Object> _leftContainer;
  engine::Ref<engine::Object> _rightContainer;

 protected:
  void UpdateLayout() override;

 private:
  float OuterWidth();
  void MergeColumns();
  void SplitColumns();
  std::vector<engine::Object*> Galleries() const;
  void ResetGalleriesSize();
  void AdjustGalleriesSize();
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
