/*
 * Hands out glyph pictures, drawing each request once and packing the results in rows, left to
 * right and top to bottom. Find asks Add for what it does not know, and Add has MakeRoom settle
 * the page and position first.
 */
#include "engine/text/glyph_atlas.h"

namespace engine {

AtlasGlyph GlyphAtlas::Find(const GlyphRequest& request) {
  if (const auto known = _glyphs.find(request); known != _glyphs.end()) return known->second;
  // Add runs before the entry is made, so the new glyph survives if StartPage clears the map on
  // the way. Empty results are remembered too.
  return _glyphs[request] = Add(RasterizeGlyph(request));
}

AtlasGlyph GlyphAtlas::Add(GlyphImage image) {
  if (image.coverage.empty() || std::max(image.width, image.height) > GlyphPage::kSize) return {};
  MakeRoom(image.width, image.height);
  const Vec2 size(image.width, image.height);
  const float pageSize = GlyphPage::kSize;
  AtlasGlyph glyph{_page, Rect::Sized(Vec2(image.left, image.top - image.height), size),
                   Rect::Sized(Vec2(_x, _rowTop) / pageSize, size / pageSize)};
  // From here on these mean the place on the page, no longer the offset from the glyph's origin.
  image.left = _x;
  image.top = _rowTop;
  _x += image.width;
  _rowHeight = std::max(_rowHeight, image.height);
  _page->pending.push_back(std::move(image));
  return glyph;
}

void GlyphAtlas::MakeRoom(int width, int height) {
  if (_x + width > GlyphPage::kSize) {
    _rowTop += _rowHeight;
    _x = _rowHeight = 0;
  }
  if (!_page || _rowTop + height > GlyphPage::kSize) StartPage();
}

void GlyphAtlas::StartPage() {
  if (_pageCount == kMaxPages) {
    _glyphs.clear();
    _pageCount = 0;
  }
  _page = std::make_shared<GlyphPage>();
  ++_pageCount;
  _x = _rowTop = _rowHeight = 0;
}

}  // namespace engine
