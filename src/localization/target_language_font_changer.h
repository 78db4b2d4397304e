#pragma once

#include <string>

#include "engine/text/text.h"

// Gives the Text of its object another font in one language, once, before its first frame.
class TargetLanguageFontChanger : public engine::Component {
 public:
  // Spelt exactly as the catalogue reports it.
  std::string targetLanguage;
  engine::Font defaultFont;
  engine::Font targetFont;

 protected:
  void Created() override;
  void Start() override;

 private:
  engine::Ref<engine::Text> _text;
};
