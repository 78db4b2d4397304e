/*
 * Classifies single code points for shaping and line breaking, from GLib's Unicode tables except
 * for one fixed range test.
 */
#include "engine/text/unicode.h"

#include <glib.h>

#include <algorithm>

namespace engine {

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

// Goes by script alone: other right-to-left scripts, such as Syriac, give false.
bool IsRightToLeft(char32_t code) {
  const GUnicodeScript script = g_unichar_get_script(code);
  return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
}

bool IsArabicPresentationForm(char32_t code) {
  // The second range ends before 0xFEFF, the byte order mark, which is no letter form.
  return (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

// The zero-width joiner is a format character and not a mark, so both tests are needed.
bool IsAttached(char32_t code) { return g_unichar_ismark(code) || g_unichar_type(code) == G_UNICODE_FORMAT; }

char32_t Mirrored(char32_t code) {
  gunichar mirrored = code;
  return g_unichar_get_mirror_char(code, &mirrored) ? mirrored : code;
}

}  // namespace engine
