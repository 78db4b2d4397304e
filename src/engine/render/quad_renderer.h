#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace engine {

// What a quad shows. Shared, so that a change reaches every quad that uses it.
struct Material {
  std::shared_ptr<Texture> mainTexture;
};

// A square of one unit.
class QuadRenderer : public Renderer {
 public:
  std::shared_ptr<Material> material;
  // The part of the texture shown, in shares of its size from the lower left.
  Rect uv{{0, 0}, {1, 1}};

  void Draw(Painter& painter) override {
    painter.Quad(Sprite::Whole(material ? material->mainTexture : nullptr), LocalBounds(), color, uv);
  }
  Rect LocalBounds() const override { return Rect::Around({}, {1, 1}); }
};

}  // namespace engine
