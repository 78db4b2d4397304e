#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// A cheaper way to draw a whole picture than as one textured rectangle, which looks the same. Without a graphics card
// nearly all of a frame's time goes into sampling textures, and a clear pixel costs as much as any other.
struct PictureMesh {
  struct Point {
    // In shares of the picture's size, from its top left.
    Vec2 uv{};
    Color32 color{255, 255, 255, 255};
  };

  // A ladder: two points to a rung, and a quad between each rung and the next.
  std::vector<Point> points;
  // False when the points' colours are the whole picture.
  bool needsTexture = true;

  // A plain vertical gradient, such as a sky, becomes colours alone, and any other large picture is cut close around
  // its ink. None where there is little to gain.
  static std::optional<PictureMesh> Of(const Bitmap& bitmap);
};

}  // namespace engine
