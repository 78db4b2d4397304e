#include "menu/titles/rich_text_curve.h"

#include <span>

using namespace engine;

void RichTextCurve::Build() {
  _scaleText = GetObject().Rect().Width() / 2;
  _richText = GetObject().Get<Text>();
  _richText->Regenerate();
  FindVisibleCharacters();
  for (const CharacterData& character : _characters) ModifyCharacter(character);
  _richText->PushGeometry();
}

void RichTextCurve::FindVisibleCharacters() {
  _characters.clear();
  int index = 0;
  for (const CharacterInfo& character : Info().characters) {
    if (character.isVisible) _characters.push_back({character.materialIndex, character.vertexIndex, index});
    ++index;
  }
}

void RichTextCurve::ModifyCharacter(CharacterData character) {
  if (colorUpdated) ColorCharacter(character);
  if (_scaleText == 0) return;
  QuadMesh& mesh = Info().meshes[character.materialIndex];
  const std::span corners = std::span(mesh.vertices).subspan(character.vertexIndex, 4);
  const Vec2 foot{(corners[0].x + corners[2].x) / 2, Info().characters[character.index].baseline};
  positionY = mesh.bounds.max.x;
  const Affine move = MoveOntoArc(foot.x);
  for (Vec2& corner : corners) corner = move.Point(corner - foot) + foot;
}

Affine RichTextCurve::MoveOntoArc(float middle) const {
  const float quarterTurns = _space * middle / _scaleText;
  const float arcAngle = quarterTurns * _pi / 2;
  const Vec2 onArc = _scaleText * Vec2(std::cos(arcAngle + 1.5f * _pi), std::sin(arcAngle + _pi / 2));
  return Affine::From(curveness * (onArc - Vec2(middle, positionY)), -curveness * quarterTurns * 90, Vec2(1));
}

void RichTextCurve::ColorCharacter(CharacterData character) {
  const float count = float(Info().characters.size());
  const std::span colors = std::span(Info().meshes[character.materialIndex].colors).subspan(character.vertexIndex, 4);
  colors[0] = colors[1] = gradientText.Evaluate(float(character.index) / count).ToBytes();
  colors[2] = colors[3] = gradientText.Evaluate(float(character.index + 1) / count).ToBytes();
}
