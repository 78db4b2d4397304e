/*
 * Draws the shadow first and the piece's sprite over it, deriving the shadow's strength from the
 * distance to the slot.
 */
#include "gameplay/puzzle/piece_renderer.h"

using namespace engine;

namespace {
// In world units.
constexpr float kFullShadowDistance = 0.3f;
constexpr Vec2 kLiftedShadowOffset{0.04f, -0.09f};
}  // namespace

void PieceRenderer::Draw(Painter& painter) {
  const Object& piece = GetObject();
  const float strength = Clamp01(glm::distance(piece.Position(), slot->Position()) / kFullShadowDistance);
  // Resting at 0.9, a piece at scale 0.95 is half lifted. A resting scale of 1 would divide by
  // zero.
  const float lift = restingScale < 1 ? Clamp01((piece.localScale.x - restingScale) / (1 - restingScale)) : 0;
  const Rect area = Rect::Around(kLiftedShadowOffset * lift * strength, shadow.Bounds().Size());
  painter.Quad(shadow, area, color.WithAlpha(color.a * strength));
  SpriteRenderer::Draw(painter);
}
