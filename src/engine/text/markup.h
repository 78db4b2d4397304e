#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

inline constexpr int kNoLink = -1;
// Texts come from the network too; whatever follows this many characters is dropped.
inline constexpr size_t kMaxTextLength = 20'000;

struct CharacterStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Color32> color;  // In place of the text's own colour.
  uint8_t alpha = 255;
  float scale = 1;     // A multiple of the text's font size.
  int link = kNoLink;  // An index into the links of the text.
};

struct StyledCharacter {
  char32_t code = 0;
  CharacterStyle style;
};

struct TextLink {
  std::string id;    // The value of the tag.
  std::string text;  // What is shown, without tags.
};

struct StyledText {
  std::vector<StyledCharacter> characters;
  std::vector<TextLink> links;
};

// Reads <b>, <i>, <u>, <color=#RGB[A] | #RRGGBB[AA] | name>, <size=40 | +4 | 80%>, <link="id"> and their closing
// tags, <br>, and <alpha=#AA>, which lasts until the next colour tag or the end of its link. Sizes are measured
// against `fontSize`. Accepts any bytes: what is not a well-formed tag is text, and bad UTF-8 becomes U+FFFD.
StyledText ParseMarkup(std::string_view source, float fontSize);

// The same for a text in which nothing is a tag.
StyledText ParsePlainText(std::string_view source);

}  // namespace engine
