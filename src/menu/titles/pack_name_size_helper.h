#pragma once

#include "engine/render/image.h"

// Scales and raises a title picture by the current language and the picture's name, once, before its first frame.
class PackNameSizeHelper : public engine::Component {
 public:
  engine::Ref<engine::Image> packNameImage;

  static void ChangePos(engine::Image& image, float yPos);
  static void ChangeSize(engine::Image& image, engine::Vec2 newVector) { image.GetObject().localScale = newVector; }

 protected:
  void Start() override;
};
