#pragma once

#include "engine/render/sprite_renderer.h"

// A puzzle piece with its shadow, which sorts and fades with it. The shadow falls further when the piece is picked up,
// and is gone when the piece lies in its slot.
class PieceRenderer : public engine::SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  engine::Sprite shadow;
  engine::Ref<engine::Object> slot;
  float restingScale = 0.9f;

  void Draw(engine::Painter& painter) override;
};
