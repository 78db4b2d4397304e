#pragma once

#include "engine/core/rect_transform.h"
#include "engine/render/texture.h"

namespace engine {

// A part of a texture. A small value; the empty sprite is false.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  // In pixels from the texture's top left.
  Rect area;
  Vec2 pivot = kCenter;
  // In the world. On a canvas a pixel is always one unit.
  float pixelsPerUnit = 100;

  // A picture of the build, named after the last part of its path. A missing one is a fault and gives the empty sprite.
  static Sprite Load(std::string_view path);
  // The same for a picture that may well be absent.
  static Sprite TryLoad(std::string_view path);
  static Sprite Whole(std::shared_ptr<Texture> texture);
  Sprite Cut(std::string partName, const Rect& part) const;

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
  Vec2 Size() const { return area.Size(); }
  // Around the pivot, in world units.
  Rect Bounds() const { return Rect::Sized(-Size() * pivot / pixelsPerUnit, Size() / pixelsPerUnit); }
  // The texture coordinates at shares of the sprite's size, counted from its lower left.
  Vec2 Uv(Vec2 share) const { return texture ? area.At({share.x, 1 - share.y}) / texture->Size() : Vec2(); }
};

}  // namespace engine
