#include "engine/text/text.h"

#include <limits>

#include "engine/core/object.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const std::shared_ptr<Texture>& TextureOf(GlyphPage& page) {
  if (!page.texture) page.texture = std::make_shared<Texture>(GlyphPage::kSize, GlyphPage::kSize);
  for (const GlyphImage& glyph : page.pending) {
    for (int i = 0; i < glyph.width * glyph.height; ++i) {
      const uint8_t value = glyph.coverage[i];
      page.texture->SetPixel(glyph.left + i % glyph.width, glyph.top + i / glyph.width, {value, value, value, value});
    }
  }
  page.pending.clear();
  return page.texture;
}

}  // namespace

void Text::Draw(Painter& painter) {
  const auto vertex = [&](const GlyphQuad::Corner& corner) {
    return Vertex{corner.position, corner.color.WithAlpha(corner.color.a * color.a).ToBytes(), corner.uv};
  };
  for (const auto& [page, corners] : GlyphQuads(painter.PixelScale())) {
    painter.Quad(TextureOf(*page), {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])});
  }
}

float Text::PreferredWidth() { return PreferredSize(std::numeric_limits<float>::infinity()).x; }

float Text::PreferredHeight() { return PreferredSize(TextBox().Width()).y; }

Rect Text::TextBox() const { return GetObject().Rect().LocalRect(); }

}  // namespace engine
