#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

struct _PangoLayout;

namespace engine {

// Lengths are in font sizes, from the left end of the line's baseline.
struct ShapedLine {
  float width = 0;
  LineMetrics metrics;
  // What its glyphs cover, which may reach past its ends and past its ascent and descent. None for a line of blanks.
  std::optional<Rect> ink;
  std::vector<Cluster> clusters;
  int missingGlyphs = 0;
  bool rightToLeft = false;  // The direction of its paragraph.
};

// Turns characters into lines of glyphs. It works at one nominal size and without hinting, so that its results hold
// for every font size and screen.
class Shaper {
 public:
  // `rightToLeft` forces that direction on every character and leaves Arabic letters in the forms they have.
  Shaper(std::span<const StyledCharacter> characters, const TextFormat& format, std::string_view language,
         bool rightToLeft);

  // Breaks lines at `width` font sizes. A longer word is split or left sticking out.
  void Wrap(float width, bool splitWords);
  // The lines without their clusters: their widths, heights and ink.
  std::vector<ShapedLine> MeasureLines() const;
  std::vector<ShapedLine> Lines() const;

  // One character of the string that Pango sees.
  struct Source {
    StyledCharacter character;
    const FontFace* face = nullptr;
    int offset = 0;        // In bytes.
    bool isAdded = false;  // Not in the text: it belongs to the character before it.
  };

 private:
  std::vector<ShapedLine> ReadLines(bool withClusters) const;

  std::vector<Source> _sources;
  std::unique_ptr<_PangoLayout, void (*)(void*)> _layout;
};

// The font size, in Pango's units, at which all text is shaped.
inline constexpr int kNominalSize = 64 * 1024;

}  // namespace engine
