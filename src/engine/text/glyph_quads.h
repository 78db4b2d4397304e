#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_info.h"
#include "engine/text/text_layout.h"

namespace engine {

// A piece of an atlas page, ready to draw. The corners run bottom-left, top-left, top-right, bottom-right.
struct GlyphQuad {
  struct Corner {
    Vec2 position;
    Color color;
    Vec2 uv;
  };

  std::shared_ptr<GlyphPage> page;
  std::array<Corner, 4> corners;
};

// The size at which glyphs are rasterised to be shown `pixels` high. It moves in steps, so that a text that grows or
// pulses does not fill the atlas.
int RasterSize(float pixels);

// In drawing order: all shadows, then all outlines, then all letters. `pixelScale` is screen pixels per local unit.
std::vector<GlyphQuad> MakeGlyphQuads(const TextLayout& layout, const TextInfo& info, const TextMaterial& material,
                                      float pixelScale);

}  // namespace engine
