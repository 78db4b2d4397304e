#pragma once

#include "engine/text/text.h"
#include "menu/titles/color_gradient.h"

struct CharacterData {
  int materialIndex = 0;
  int vertexIndex = 0;
  // Among all characters of the text, visible or not.
  int index = 0;
};

// Stands the characters of its object's text on an arc whose radius is half the width of the rectangle. The top of the
// arc lies above the flat text by as much as the rectangle reaches beyond the text's right end.
// The bend costs nothing per frame, but is lost when the text changes: Build it again then.
class RichTextCurve : public engine::Component {
 public:
  // Runs from left to right, and is used only with `colorUpdated`.
  ColorGradient gradientText;
  bool colorUpdated = false;
  // From 0, flat, to 1, on the arc.
  float curveness = 0;
  // How far the characters spread: at 1 the rectangle's width covers half the circle.
  float _space = 0;

  void Build();

 protected:
  void Enabled() override { Build(); }
  void Start() override { Build(); }

 private:
  static constexpr float _pi = 3.1416f;

  void FindVisibleCharacters();
  void ModifyCharacter(CharacterData character);
  engine::Affine MoveOntoArc(float middle) const;
  void ColorCharacter(CharacterData character);
  engine::TextInfo& Info() const { return _richText->Info(); }

  // The radius.
  float _scaleText = 0;
  std::vector<CharacterData> _characters;
  engine::Ref<engine::Text> _richText;
  // The right end of the flat text.
  float positionY = 0;
};

// Marks a title whose material the scene has chosen. It does nothing.
class RichText_Material_Changer : public engine::Component {};
