/*
 * Makes sprites from whole textures or from parts of other sprites; a null texture gives the empty
 * sprite.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"

namespace engine {

Sprite Sprite::Load(std::string_view path) {
  Sprite sprite = TryLoad(path);
  if (!sprite) log::Fault("The picture \"{}\" is missing", path);
  return sprite;
}

Sprite Sprite::TryLoad(std::string_view path) { return Whole(Texture::Load(path)); }

Sprite Sprite::Whole(std::shared_ptr<Texture> texture) {
  return texture ? Sprite{texture->name, texture, {{}, texture->Size()}} : Sprite{};
}

// `part` counts from this sprite's top left: (10, 0) within an area at (64, 32) starts at (74,
// 32).
Sprite Sprite::Cut(std::string partName, const Rect& part) const {
  return {std::move(partName), texture, {area.min + part.min, area.min + part.max}, kCenter, pixelsPerUnit};
}

}  // namespace engine
