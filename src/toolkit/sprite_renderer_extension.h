#pragma once

#include "engine/render/sprite_renderer.h"

namespace EngineUtils::CustomSpriteRendererExtension {

class SpriteRendererExtension {
 public:
  // Loads at once. A missing picture leaves the renderer without a sprite.
  static void LoadAsyncCatalogAssets(engine::SpriteRenderer& spriteRenderer, std::string_view name) {
    spriteRenderer.sprite = engine::Sprite::TryLoad(name);
  }

  // In world units.
  static engine::Vec2 GetSize(const engine::SpriteRenderer& spriteRenderer) { return spriteRenderer.Bounds().Size(); }
  static float GetWidth(const engine::SpriteRenderer& spriteRenderer) { return GetSize(spriteRenderer).x; }
  static float GetHeight(const engine::SpriteRenderer& spriteRenderer) { return GetSize(spriteRenderer).y; }
};

}  // namespace EngineUtils::CustomSpriteRendererExtension
