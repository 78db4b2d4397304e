#pragma once

#include "engine/text/text.h"

// Gives a label the material that suits the script of the language, once, before its first frame.
class MaterialChanger : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::TextMaterial defaultMaterial;
  engine::TextMaterial arabic, chinese, greek, vietnameseRomanian, hebrew, hindi, thai, japanese, korean;

 protected:
  void Start() override { ChangeMaterialPreset(); }

 private:
  void ChangeMaterialPreset();
};
