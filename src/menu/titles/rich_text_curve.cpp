/*
 * Bends and colours a text by rewriting its generated mesh. Build regenerates the text first, so
 * that each run starts from flat characters and bends do not add up; only then can it list the
 * visible ones, change their quads and push the result.
 */
#include "menu/titles/rich_text_curve.h"

#include <cmath>
#include <span>

using namespace engine;

namespace {

// A channel that lands halfway between two bytes goes to the even one, which is how the title colours were chosen.
Color32 GradientBytes(const Color& color) {
  const auto byte = [](float channel) { return uint8_t(std::nearbyint(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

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
    // Hidden characters are skipped but still counted, so the gradient keeps its pace across them.
    if (character.isVisible) _characters.push_back({character.materialIndex, character.vertexIndex, index});
    ++index;
  }
}

void RichTextCurve::ModifyCharacter(CharacterData character) {
  if (colorUpdated) ColorCharacter(character);
  // A rectangle without width has no arc, and MoveOntoArc would divide by zero. The colours are
  // already set by then.
  if (_scaleText == 0) return;
  QuadMesh& mesh = Info().meshes[character.materialIndex];
  const std::span corners = std::span(mesh.vertices).subspan(character.vertexIndex, 4);
  // Each character turns about the middle of its quad on the baseline.
  const Vec2 foot{(corners[0].x + corners[2].x) / 2, Info().characters[character.index].baseline};
  positionY = mesh.bounds.max.x;
  const Affine move = MoveOntoArc(foot.x);
  for (Vec2& corner : corners) corner = move.Point(corner - foot) + foot;
}

Affine RichTextCurve::MoveOntoArc(float middle) const {
  // With a radius of 100, `_space` 1 and a middle of 50, this is 0.5, so the angle is 45 degrees
  // and `onArc` about (70.7, 70.7). At full `curveness` the character leans by -45 degrees.
  const float quarterTurns = _space * middle / _scaleText;
  const float arcAngle = quarterTurns * _pi / 2;
  const Vec2 onArc = _scaleText * Vec2(std::cos(arcAngle + 1.5f * _pi), std::sin(arcAngle + _pi / 2));
  return Affine::From(curveness * (onArc - Vec2(middle, positionY)), -curveness * quarterTurns * 90, Vec2(1));
}

void RichTextCurve::ColorCharacter(CharacterData character) {
  const float count = float(Info().characters.size());
  const std::span colors = std::span(Info().meshes[character.materialIndex].colors).subspan(character.vertexIndex, 4);
  // The second of four characters runs from 0.25 to 0.5, where the third begins, so the colours
  // meet without a step.
  colors[0] = colors[1] = GradientBytes(gradientText.Evaluate(float(character.index) / count));
  colors[2] = colors[3] = GradientBytes(gradientText.Evaluate(float(character.index + 1) / count));
}
