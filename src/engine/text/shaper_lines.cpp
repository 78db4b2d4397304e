// The half of the shaper that reads Pango's result.
#include <pango/pango.h>

#include <algorithm>

#include "engine/text/shaper.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

using Source = Shaper::Source;

float InFontSizes(int pangoUnits) { return static_cast<float>(pangoUnits) / kNominalSize; }

// Pango's y points down and this one up, so the edges swap: with y = -700 and height = 900, the
// top is at 700 and the bottom at -200, before scaling.
Rect InkOf(PangoFont* font, PangoGlyph glyph, Vec2 origin) {
  PangoRectangle ink;
  pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
  return {origin + Vec2(InFontSizes(ink.x), -InFontSizes(ink.y + ink.height)),
          origin + Vec2(InFontSizes(ink.x + ink.width), -InFontSizes(ink.y))};
}

// Reads one line from left to right, with the width so far as the pen position. Each line needs a
// new reader, since Read moves the result out.
class LineReader {
 public:
  LineReader(const std::vector<Source>& sources, const PangoLogAttr* breaks, bool withClusters)
      : _sources(sources), _breaks(breaks), _withClusters(withClusters) {}

  ShapedLine Read(const PangoLayoutLine& line) {
    // The runs raise the metrics from zero to the tallest among them; a line without runs keeps
    // the default metrics.
    if (line.runs) _line.metrics = {0, 0};
    _line.rightToLeft = line.resolved_dir == PANGO_DIRECTION_RTL;
    for (const GSList* run = line.runs; run; run = run->next) ReadRun(*static_cast<PangoGlyphItem*>(run->data));
    return std::move(_line);
  }

 private:
  // Finds the character whose bytes hold this offset: with characters at 0, 1 and 4, offset 2
  // gives index 1. The sources must be in order of offset, and the first must start at 0.
  size_t IndexAt(int offset) const {
    return std::ranges::upper_bound(_sources, offset, {}, &Source::offset) - _sources.begin() - 1;
  }

  void ReadRun(const PangoGlyphItem& run) {
    // The first character can speak for the run, because AddRuns starts new attributes wherever
    // the face or scale changes.
    const Source& first = _sources[IndexAt(run.item->offset)];
    if (!first.face) return;  // The machine has no font at all.
    const float scale = first.character.style.scale;
    _line.metrics.ascent = std::max(_line.metrics.ascent, first.face->line.ascent * scale);
    _line.metrics.descent = std::max(_line.metrics.descent, first.face->line.descent * scale);
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
      // Pango's cluster offsets count from the start of the run, not of the text.
      ReadGlyph(glyph, IndexAt(run.item->offset + run.glyphs->log_clusters[i]), *run.item);
      // Added only after ReadGlyph, which takes the width so far as the glyph's left edge.
      _line.width += InFontSizes(glyph.geometry.width);
    }
  }

  // The line's ink is needed even where its clusters are not, since a text's size has to hold it.
  void ReadGlyph(const PangoGlyphInfo& glyph, size_t index, const PangoItem& item) {
    Cluster* cluster = _withClusters ? &ClusterOf(index) : nullptr;
    // The cell grows before the returns below, so blanks and missing glyphs keep their room in it.
    if (cluster) cluster->cell.max.x = _line.width + InFontSizes(glyph.geometry.width);
    if (glyph.glyph == PANGO_GLYPH_EMPTY || IsBlank(_sources[index].character.code)) return;
    if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
      ++_line.missingGlyphs;
      return;
    }
    const Vec2 origin(_line.width + InFontSizes(glyph.geometry.x_offset), -InFontSizes(glyph.geometry.y_offset));
    const Rect ink = InkOf(item.analysis.font, glyph.glyph, origin);
    if (ink.min.x == ink.max.x) return;
    _line.ink = _line.ink ? _line.ink->Union(ink) : ink;
    if (!cluster) return;
    // A new cluster's ink is an empty rectangle on the baseline, so the first glyph replaces it
    // instead of joining it.
    cluster->ink = cluster->glyphs.empty() ? ink : cluster->ink.Union(ink);
    cluster->glyphs.push_back({_sources[index].face, glyph.glyph, origin});
  }

  // Steps back from a combining mark or an added break to the character that it belongs to, so
  // that they share one cluster. Sources and break attributes can use the same index, as each
  // source is one character of Pango's string. The check for an empty list matters at index 0,
  // which is also the initial _clusterStart.
  Cluster& ClusterOf(size_t index) {
    while (index > 0 && (!_breaks[index].is_cursor_position || _sources[index].isAdded)) --index;
    if (_line.clusters.empty() || index != _clusterStart) {
      const StyledCharacter& base = _sources[index].character;
      const Rect start{{_line.width, 0}, {_line.width, 0}};
      const bool joins = _sources[index].face && _sources[index].face->joins;
      _line.clusters.push_back({base.style, base.style.scale, 0, start, start, joins});
      _clusterStart = index;
    }
    return _line.clusters.back();
  }

  const std::vector<Source>& _sources;
  const PangoLogAttr* _breaks;
  bool _withClusters;
  ShapedLine _line;
  size_t _clusterStart = 0;
};

}  // namespace

std::vector<ShapedLine> Shaper::ReadLines(bool withClusters) const {
  std::vector<ShapedLine> lines;
  // Pango keeps one line even for an empty text; here there are none.
  if (_sources.empty()) return lines;
  const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(_layout.get(), nullptr);
  for (const GSList* line = pango_layout_get_lines_readonly(_layout.get()); line; line = line->next) {
    lines.push_back(LineReader(_sources, breaks, withClusters).Read(*static_cast<PangoLayoutLine*>(line->data)));
  }
  return lines;
}

}  // namespace engine
