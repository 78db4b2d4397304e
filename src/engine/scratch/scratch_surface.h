#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

// A copy of a picture that a round, soft brush wears away. Points are pixels from its top left.
class ScratchSurface {
 public:
  ScratchSurface(Bitmap picture, float brushRadius);

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  // Erases along the whole line, however long. False when there was nothing left to erase there.
  bool Erase(Vec2 from, Vec2 to);
  // The share of the picture's paint that is gone; what was transparent from the start does not count.
  float Erased() const;

 private:
  struct Stroke;
  static constexpr int kBrushSteps = 256;

  void EraseRow(const Stroke& stroke, int y, Bitmap& bitmap);

  Bitmap _original;
  std::shared_ptr<Texture> _texture;
  float _radius;
  // How much of a pixel the brush leaves, out of 256, by its squared distance from the stroke.
  std::array<uint16_t, kBrushSteps> _brush{};
  // Sums of alpha.
  int64_t _paint = 0;
  int64_t _paintLeft = 0;
};

}  // namespace engine
