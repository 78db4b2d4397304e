/*
 * Decodes, encodes and filters UTF-8 with GLib. The text loops share TakeCharacter, which shortens
 * the text at each step and so lets them end.
 */
#include "engine/core/utf8.h"

#include <glib.h>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  const gunichar code = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
  const bool valid = g_unichar_validate(code);
  // A bad byte is dropped alone, so decoding can pick up at the very next one.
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
    // Tested before a character is taken, so "abc" stays whole with a limit of 3 and becomes "ab…"
    // with 2.
    if (count == maxCharacters) return printable + "…";
    const char32_t code = TakeCharacter(text);
    AppendUtf8(printable, IsPrintable(code) ? code : U'\uFFFD');
  }
  return printable;
}

bool IsVisibleText(std::string_view text) {
  // Tested first, because TakeCharacter would turn a bad byte into U+FFFD, as if the text held
  // that character.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return false;
  while (!text.empty()) {
    const char32_t code = TakeCharacter(text);
    if (!IsPrintable(code) || IsBlank(code)) return false;
  }
  return true;
}

bool IsBlank(char32_t code) { return g_unichar_isspace(code); }

bool IsPrintable(char32_t code) { return g_unichar_isprint(code); }

}  // namespace engine
