#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

struct FontFace;

// Lengths are in pixels.
struct GlyphRequest {
  const FontFace* face = nullptr;  // Null asks for a small solid block, from which lines are drawn.
  uint32_t id = 0;
  int fontSize = 0;
  float spread = 0;    // How far the shape is grown on every side, with round corners.
  float softness = 0;  // The distance over which it then fades out.

  auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphImage {
  int left = 0;  // From the glyph's origin, with y up.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // Rows from the top. A glyph leaves the outermost pixels empty.
};

GlyphImage RasterizeGlyph(const GlyphRequest& request);

}  // namespace engine
