/*
 * Keeps a chain of results, each made from the one before: format and language, layout, editable
 * quads, colours, and finally the quads to draw. Refresh compares the inputs with those last used
 * and redoes the chain from the first difference on. Preferred sizes depend only on format,
 * language and width, so they are cached apart and need no rectangle.
 */
#include "engine/text/text_block.h"

#include "engine/core/service.h"
#include "engine/locale/catalogue.h"
#include "engine/text/character_quads.h"

namespace engine {
namespace {

RunScoped<int> missingGlyphs;

}  // namespace

int MissingGlyphCount() { return missingGlyphs; }

const TextLayout& TextBlock::Layout() {
  Refresh();
  return _layout;
}

Vec2 TextBlock::PreferredSize(float width) {
  NoticeFormat();
  std::optional<Measured>& measured = std::isinf(width) ? _unlimited : _limited;
  if (!measured || measured->width != width) measured = {width, MeasureText(_format, width, _language)};
  return measured->size;
}

std::optional<TextLink> TextBlock::LinkAt(Vec2 point) {
  for (const Cluster& cluster : Layout().clusters) {
    // Layout has just refreshed _layout, so the link indices match its list.
    if (cluster.style.link != kNoLink && cluster.cell.Contains(point)) return _layout.links[cluster.style.link];
  }
  return std::nullopt;
}

TextInfo& TextBlock::Info() {
  Refresh();
  return _info;
}

// Making the quads anew discards changes made through Info. Forgetting the colour makes Refresh
// colour them again and drop what was drawn.
void TextBlock::Regenerate() {
  _info = MakeQuads(Layout());
  _color.reset();
  Refresh();
}

Rect TextBlock::TextBounds() {
  const std::vector<Vec2>& vertices = Info().meshes.front().vertices;
  // An empty text gives an empty rectangle at the centre of its box.
  Rect bounds = Rect::Around(vertices.empty() ? _box->Center() : vertices.front(), {});
  for (const Vec2 vertex : vertices) bounds = bounds.Union({vertex, vertex});
  return bounds;
}

const std::vector<GlyphQuad>& TextBlock::GlyphQuads(float pixelScale) {
  const int rasterSize = RasterSize(Layout().fontSize * pixelScale);
  // Scales that round to the same raster size share one result.
  if (!_drawn || _drawn->rasterSize != rasterSize || _drawn->material != material) {
    _drawn = {material, rasterSize, MakeGlyphQuads(_layout, _info, material, pixelScale)};
  }
  return _drawn->quads;
}

void TextBlock::NoticeFormat() {
  const TextFormat& format = *this;
  std::string language = locale::CurrentLanguageCode();
  if (format == _format && language == _language) return;
  _format = format;
  _language = std::move(language);
  // An empty box differs from every rectangle, so the next Refresh lays the text out again.
  _box.reset();
  _unlimited = _limited = std::nullopt;
}

void TextBlock::Refresh() {
  NoticeFormat();
  if (const Rect box = TextBox(); _box != box) {
    // The box is empty only for a new format or language, so merely resizing does not count the
    // same missing glyphs twice.
    const bool isNewText = !_box;
    _box = box;
    _layout = LayOutText(_format, box, _language);
    if (isNewText) *missingGlyphs += _layout.missingGlyphs;
    _info = MakeQuads(_layout);
    _color.reset();
  }
  // Alpha is fixed at 1 for the comparison, so a change of opacity alone redoes nothing.
  if (const Color32 color = TextColor().WithAlpha(1).ToBytes(); _color != color) {
    _color = color;
    ColorQuads(_info, _layout, color);
    _drawn.reset();
  }
}

}  // namespace engine
