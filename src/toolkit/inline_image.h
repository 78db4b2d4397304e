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
    rect.SetSize(engine::kVertical, sprite.Size().y * width / sprite.Size().x);
  }
};

}  // namespace VantoroUtils::VTToolkitUIElements::UIKit
