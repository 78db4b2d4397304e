#pragma once

#include "engine/text/text.h"

// Fits a button's width and its label's letter spacing to the label's length, once.
class ExtendButtonRichText : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::RectTransform> _rectTransform;
  bool isItSmall = false;

  static void ChangeSpacing(engine::Text& label, float spacing) { label.characterSpacing = spacing; }

 protected:
  void Start() override;

 private:
  void SpaceLetters(float textWidth);
};
