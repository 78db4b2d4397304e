#pragma once

#include <string>

#include "engine/text/font.h"

namespace engine {

// Everything that decides where the characters of a text go, apart from its rectangle.
struct TextFormat {
  // UTF-8, with the tags that `ParseMarkup` knows.
  std::string text;
  bool richText = true;
  // The text is stored left to right as drawn, Arabic in its presentation forms. Harmless for other scripts.
  bool visualOrder = false;

  Font font;
  float fontSize = 36;
  // Takes the largest size from `fontSizeMin` to `fontSizeMax` at which the text fits, in place of `fontSize`.
  bool autoSize = false;
  float fontSizeMin = 18;
  float fontSizeMax = 72;
  // With automatic sizing, a text that fits on one line at some size in that range is kept on one line, at the largest
  // such size. A label then never breaks where its language gives no sign of a word's end.
  bool shrinkBeforeBreaking = false;

  TextAlignment alignment = TextAlignment::Center;
  // Left and right stand for the side where each paragraph starts: a paragraph that reads from right to left, because
  // its first letter is Arabic or Hebrew, swaps them. A text in visual order keeps them.
  bool alignsToReadingSide = false;
  bool wordWrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 1;       // A multiple of the natural distance between lines.
  float characterSpacing = 0;  // In hundredths of the font size. Letters that join are never pulled apart.

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
