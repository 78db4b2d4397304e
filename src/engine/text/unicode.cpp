#include "engine/text/unicode.h"

#include <glib.h>

#include <algorithm>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  const gunichar code = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
  const bool valid = g_unichar_validate(code);
  text.remove_prefix(valid ? g_unichar_to_utf8(code, nullptr) : 1);
  return valid ? code : U'\uFFFD';
}

void AppendUtf8(std::string& text, char32_t code) {
  char bytes[6];
  text.append(bytes, g_unichar_to_utf8(code, bytes));
}

std::string PrintablePart(std::string_view text, size_t maxCharacters) {
  std::string printable;
  for (size_t count = 0; !text.empty(); ++count) {
    if (count == maxCharacters) return printable + "…";
    const char32_t code = TakeCharacter(text);
    AppendUtf8(printable, IsPrintable(code) ? code : U'\uFFFD');
  }
  return printable;
}

bool IsBlank(char32_t code) { return g_unichar_isspace(code); }

bool IsPrintable(char32_t code) { return g_unichar_isprint(code); }

bool AllowsBreak(char32_t code) {
  static constexpr GUnicodeBreakType kBreaking[] = {
      G_UNICODE_BREAK_SPACE,           G_UNICODE_BREAK_ZERO_WIDTH_SPACE,
      G_UNICODE_BREAK_IDEOGRAPHIC,     G_UNICODE_BREAK_HYPHEN,
      G_UNICODE_BREAK_AFTER,           G_UNICODE_BREAK_BEFORE_AND_AFTER,
      G_UNICODE_BREAK_MANDATORY,       G_UNICODE_BREAK_LINE_FEED,
      G_UNICODE_BREAK_CARRIAGE_RETURN, G_UNICODE_BREAK_NEXT_LINE,
  };
  return IsBlank(code) || std::ranges::find(kBreaking, g_unichar_break_type(code)) != std::end(kBreaking);
}

bool IsRightToLeft(char32_t code) {
  const GUnicodeScript script = g_unichar_get_script(code);
  return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
}

bool IsArabicPresentationForm(char32_t code) {
  return (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

bool IsAttached(char32_t code) { return g_unichar_ismark(code) || g_unichar_type(code) == G_UNICODE_FORMAT; }

char32_t Mirrored(char32_t code) {
  gunichar mirrored = code;
  return g_unichar_get_mirror_char(code, &mirrored) ? mirrored : code;
}

}  // namespace engine
