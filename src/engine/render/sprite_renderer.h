/*
 * Draws one sprite at its own world size.
 */
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;

  // The sorting order is inherited, so it cannot be set in the initializer list.
  explicit SpriteRenderer(Sprite picture = {}, int order = 0) : sprite(std::move(picture)) { sortingOrder = order; }

  void Draw(Painter& painter) override {
    if (sprite) painter.Quad(sprite, sprite.Bounds(), color);
  }
  Rect LocalBounds() const override { return sprite.Bounds(); }
};

}  // namespace engine
