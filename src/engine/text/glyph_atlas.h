#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_rasterizer.h"

namespace engine {

class Texture;

// A square sheet of glyph pictures.
struct GlyphPage {
  static constexpr int kSize = 1024;

  // The renderer's copy, and the glyphs that it has yet to be given: `left` and `top` are their place on the page.
  std::shared_ptr<Texture> texture;
  std::vector<GlyphImage> pending;
};

struct AtlasGlyph {
  std::shared_ptr<GlyphPage> page;  // Null when there is nothing to draw.
  Rect pixels;                      // Around the glyph's origin, with y up.
  Rect uv;                          // In shares of the page, from its top left corner.
};

// The glyphs drawn so far; a service. When it is full it starts afresh, and an old page lives on only for as long as
// a text still shows it.
class GlyphAtlas {
 public:
  static constexpr int kMaxPages = 8;

  AtlasGlyph Find(const GlyphRequest& request);

 private:
  AtlasGlyph Add(GlyphImage image);
  void MakeRoom(int width, int height);
  void StartPage();

  std::map<GlyphRequest, AtlasGlyph> _glyphs;
  std::shared_ptr<GlyphPage> _page;
  int _pageCount = 0;
  // Glyphs are put in rows.
  int _x = 0;
  int _rowTop = 0;
  int _rowHeight = 0;
};

}  // namespace engine
