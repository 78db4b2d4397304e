/*
 * Turns a laid-out text into textured quads, one pass each for shadow, outline and letters. For
 * each glyph, QuadMaker picks a raster size, fetches the picture from the atlas, scales it back to
 * layout units and cuts it into strips where the warp bends it. Each corner is then slanted,
 * coloured and warped. `_layer` and `_index` hold the current pass and cluster, and the helpers
 * read them, so AddLayer must set them first.
 */
#include "engine/text/glyph_quads.h"

#include <optional>

#include "engine/core/service.h"
#include "engine/text/character_quads.h"

namespace engine {
namespace {

constexpr float kMinRasterSize = 8;
constexpr float kMaxRasterSize = 362;
// Glyphs fall between screen pixels, which blurs small ones unless they are drawn from a somewhat larger picture.
constexpr float kSmallTextPixels = 48;
constexpr float kSmallTextOversampling = 1.1f;
constexpr float kLargeTextOversampling = 0.9f;

// In font sizes.
constexpr float kMaxGrowth = 0.4f;
constexpr float kBentStripWidth = 0.12f;
constexpr float kUnderlineTop = -0.1f;
constexpr float kUnderlineBottom = -0.17f;
constexpr float kItalicSlant = 0.2f;

// One pass over the text. Lengths are in font sizes.
struct Layer {
  std::optional<Color> color;  // In place of the characters' own.
  float spread = 0;
  float softness = 0;
  Vec2 offset{};
};

class QuadMaker {
 public:
  QuadMaker(const TextLayout& layout, const TextInfo& info, float pixelScale)
      : _layout(layout), _warp(layout, info), _pixelScale(pixelScale) {}

  void AddLayer(const Layer& layer) {
    _layer = layer;
    const auto first = std::ssize(quads);
    for (_index = 0; _index < _layout.clusters.size(); ++_index) {
      for (const PlacedGlyph& glyph : Current().glyphs) AddGlyph(glyph);
      // Only the letters' pass has no colour of its own, so underlines get neither shadow nor
      // outline.
      if (Current().style.underline && !layer.color) AddUnderline();
    }
    GroupByPage(first);
  }

  std::vector<GlyphQuad> quads;

 private:
  const Cluster& Current() const { return _layout.clusters[_index]; }

  // Each change of page costs a draw call.
  void GroupByPage(ptrdiff_t first) {
    // Starts at this layer's first quad, so that grouping never mixes one layer with those beneath
    // it.
    for (auto next = quads.begin() + first; next != quads.end();) {
      const GlyphPage* page = next->page.get();
      next = std::stable_partition(next, quads.end(), [&](const GlyphQuad& quad) { return quad.page.get() == page; });
    }
  }

  void AddGlyph(const PlacedGlyph& glyph) {
    const int size = RasterSize(Current().fontSize * _pixelScale);
    const auto inPixels = [&](float length) { return std::clamp(length, 0.f, kMaxGrowth) * float(size); };
    const AtlasGlyph picture =
        Service<GlyphAtlas>().Find({glyph.face, glyph.id, size, inPixels(_layer.spread), inPixels(_layer.softness)});
    if (!picture.page) return;
    const float unit = Current().fontSize / float(size);
    const Rect area = Rect::Sized(glyph.origin + picture.pixels.min * unit, picture.pixels.Size() * unit);
    // A warp moves only corners, so a bend needs more of them. A picture half a font size wide
    // gives 0.5 / 0.12 = 4.17, hence 1 + 4 = 5 strips.
    const int strips = _warp.Bends(_index) ? 1 + int(area.Width() / Current().fontSize / kBentStripWidth) : 1;
    for (int i = 0; i < strips; ++i) AddStrip(picture, area, float(i) / float(strips), float(i + 1) / float(strips));
  }

  void AddUnderline() {
    // A request without a face yields a small solid block. Its uv shrinks to the centre, so that
    // stretching it over the line samples solid pixels only.
    AtlasGlyph block = Service<GlyphAtlas>().Find({});
    block.uv = Rect::Around(block.uv.Center(), {});
    const Cluster& cluster = Current();
    const auto height = [&](float share) { return cluster.baseline + share * cluster.fontSize; };
    AddStrip(block, {{cluster.cell.min.x, height(kUnderlineBottom)}, {cluster.cell.max.x, height(kUnderlineTop)}}, 0,
             1);
  }

  void AddStrip(const AtlasGlyph& picture, const Rect& area, float left, float right) {
    // Positions have y up but uv runs down from the top, hence 1 - y.
    const auto corner = [&](float x, float y) { return Corner(area.At({x, y}), picture.uv.At({x, 1 - y})); };
    quads.push_back({picture.page, {corner(left, 0), corner(left, 1), corner(right, 1), corner(right, 0)}});
  }

  // The slant comes before the warp, so italics follow a moved quad: a point 7 above the baseline
  // shifts right by 1.4. The layer's offset comes after it, so a shadow falls the same way however
  // the letter is turned. A layer's colour takes on the character's alpha, so shadow and outline
  // fade with their letter.
  GlyphQuad::Corner Corner(Vec2 point, Vec2 uv) const {
    if (Current().style.italic) point.x += (point.y - Current().baseline) * kItalicSlant;
    const Color own = _warp.ColorAt(_index, point);
    const Color color = _layer.color ? _layer.color->WithAlpha(_layer.color->a * own.a) : own;
    return {_warp.Position(_index, point) + _layer.offset * Current().fontSize, color, uv};
  }

  const TextLayout& _layout;
  QuadWarp _warp;
  float _pixelScale;
  Layer _layer;
  size_t _index = 0;
};

}  // namespace

// Rounds up to the next power of the square root of two. For 30 pixels, 30 * 1.1 = 33, twice its
// log2 is 10.09, which rounds up to 11, and 2^5.5 gives 45. Results run from 8 to 362.
int RasterSize(float pixels) {
  const float wanted = pixels * (pixels < kSmallTextPixels ? kSmallTextOversampling : kLargeTextOversampling);
  const float halfOctaves = std::ceil(2 * std::log2(std::min(kMaxRasterSize, std::max(kMinRasterSize, wanted))));
  return int(std::lround(std::exp2(halfOctaves / 2)));
}

std::vector<GlyphQuad> MakeGlyphQuads(const TextLayout& layout, const TextInfo& info, const TextMaterial& material,
                                      float pixelScale) {
  QuadMaker maker(layout, info, pixelScale);
  if (material.shadowColor.a > 0) {
    // The shadow spreads by the outline's width, so that it matches the outlined shape.
    maker.AddLayer({material.shadowColor, material.outlineWidth, material.shadowSoftness, material.shadowOffset});
  }
  if (material.outlineWidth > 0) maker.AddLayer({material.outlineColor, material.outlineWidth});
  maker.AddLayer({});
  return std::move(maker.quads);
}

}  // namespace engine
