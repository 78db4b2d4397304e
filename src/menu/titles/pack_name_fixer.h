#pragma once

#include "engine/render/image.h"

// Scales a title picture by the current language alone, once, before its first frame.
class PackNameFixer : public engine::Component {
 public:
  engine::Ref<engine::Image> packName;

  void ChangePackNameScale();

 protected:
  void Start() override { ChangePackNameScale(); }
};
