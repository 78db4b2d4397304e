#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

enum class FontWeight { Regular, SemiBold, Bold, ExtraBold, Black };

// Every typeface draws every language: what it lacks comes from the fallback fonts.
enum class Typeface {
  Rounded,
  LoopedThai,  // The same, with Thai in the traditional letter forms that children learn first.
};

struct Font {
  FontWeight weight = FontWeight::Bold;
  Typeface typeface = Typeface::Rounded;

  // Such as "Nunito-Bold".
  std::string Name() const;
  bool operator==(const Font&) const = default;
};

// What is drawn beneath the letters. Lengths are fractions of the font size, so they follow automatic sizing.
struct TextMaterial {
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Color shadowColor = kClear;  // Transparent for no shadow.
  Vec2 shadowOffset{0, -0.06f};
  float shadowSoftness = 0;

  bool operator==(const TextMaterial&) const = default;
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// What becomes of a text that its rectangle cannot hold.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

}  // namespace engine
