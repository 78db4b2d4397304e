#pragma once

#include "engine/render/image.h"

namespace VantoroUtils::VTToolkitUIElements::UIKit {

// Keeps its sprite's proportions at whatever width its layout gives it.
class InlineImage : public engine::Image {
 public:
  using Image::Image;

 protected:
  void Update() override {
    if (!sprite) return;
    engine::RectTransform& rect = GetObject().Rect();
    const float width = rect.Width();
    // Only the height is set, and as a size: writing the width back into a stretched rectangle's size delta would
    // widen it again every frame.
    rect.SetSize(engine::kVertical, sprite.Size().y * width / sprite.Size().x);
  }
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
