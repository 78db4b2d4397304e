#pragma once

#include "engine/core/rect_transform.h"

// Gives a label more room in Hindi, once, before its first frame.
class HindiTextHelper : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> textRect;

 protected:
  void Start() override { TextEnlarger(); }

 private:
  void TextEnlarger();
};
