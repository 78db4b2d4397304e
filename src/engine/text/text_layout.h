#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/markup.h"
#include "engine/text/text_format.h"

namespace engine {

struct FontFace;

struct PlacedGlyph {
  const FontFace* face = nullptr;
  uint32_t id = 0;
  Vec2 origin{0};
};

// What a reader takes for one character: a letter with its marks, a ligature or a syllable.
struct Cluster {
  CharacterStyle style;
  float fontSize = 0;
  float baseline = 0;
  Rect cell;                        // As wide as its advance and as high as its line.
  Rect ink;                         // What its glyphs cover.
  bool joins = false;               // It is written touching its neighbours of the same kind.
  std::vector<PlacedGlyph> glyphs;  // None for a blank.
};

struct TextLayout {
  std::vector<Cluster> clusters;  // Line by line, from left to right.
  std::vector<TextLink> links;
  Vec2 size{0};
  float fontSize = 0;  // As chosen by automatic sizing.
  int lineCount = 0;
  int missingGlyphs = 0;
  bool truncated = false;
};

// Shapes, wraps, sizes and aligns a text in `box`, with y up.
TextLayout LayOutText(const TextFormat& format, const Rect& box, std::string_view language);

// The size that the whole text takes when it may be `width` wide (which may be infinite) and as high as it likes: at
// its font size, or at the size that automatic sizing chooses for that width.
Vec2 MeasureText(const TextFormat& format, float width, std::string_view language);

}  // namespace engine
