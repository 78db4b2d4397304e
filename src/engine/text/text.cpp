/*
 * Draws a text block's glyph quads and answers questions about its size. The quads come cached
 * from TextBlock, one page of glyphs at a time, and Draw adds the opacity. Glyphs waiting on a
 * page are painted into its texture just before the page is drawn.
 */
#include "engine/text/text.h"

#include <limits>

namespace engine {
namespace {

void Paint(Texture& texture, const GlyphImage& glyph) {
  Bitmap& bitmap = texture.Edit({glyph.left, glyph.top, glyph.width, glyph.height});
  for (int i = 0; i < glyph.width * glyph.height; ++i) {
    const uint8_t value = glyph.coverage[size_t(i)];
    // The index runs along the rows: in a glyph 5 wide, 7 is column 2 of row 1.
    bitmap.At(glyph.left + i % glyph.width, glyph.top + i / glyph.width) = {value, value, value, value};
  }
}

Texture* TextureOf(GlyphPage& page) {
  // The texture is made when the page is first drawn; clearing the list then keeps a glyph from
  // being painted twice.
  if (!page.texture) page.texture = Texture::Create(Bitmap(GlyphPage::kSize, GlyphPage::kSize));
  for (const GlyphImage& glyph : page.pending) Paint(*page.texture, glyph);
  page.pending.clear();
  return page.texture.get();
}

}  // namespace

void Text::Draw(Painter& painter) {
  if (color.a <= 0) return;
  const auto vertex = [&](const GlyphQuad::Corner& corner) {
    // Opacity is applied here because the cached quads are coloured at full alpha, so a fade need
    // not rebuild them.
    return Vertex{corner.position, corner.color.WithAlpha(corner.color.a * color.a).ToBytes(), corner.uv};
  };
  for (const auto& [page, corners] : GlyphQuads(painter.PixelsPerUnit())) {
    const Vertex quad[] = {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])};
    painter.Quads(TextureOf(*page), quad);
  }
}

float Text::PreferredWidth() { return PreferredSize(std::numeric_limits<float>::infinity()).x; }

float Text::PreferredHeight(float width) { return PreferredSize(width).y; }

// A text that may neither shrink nor be cut short needs all the height that it asks for.
float Text::MinHeight(float width) {
  return autoSize || overflow != TextOverflow::Overflow ? 0 : PreferredHeight(width);
}

Rect Text::TextBox() const { return LocalBounds(); }

}  // namespace engine
