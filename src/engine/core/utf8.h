#pragma once

#include <string>
#include <string_view>

// The character-level view of UTF-8 text that every layer may need, such as a line that quotes a value from outside.
namespace engine {

// Removes the first character from `text`, which is not empty. A byte that starts no character gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t code);

// Each character that is not printable, and each byte that starts no character, as U+FFFD; after `maxCharacters`
// the rest as one "…".
std::string PrintablePart(std::string_view text, size_t maxCharacters = std::string_view::npos);

// Whether it is valid UTF-8 whose every character is printable and none blank: what an address or a name from outside
// must be, for an invisible character in it would only fail later, far from where it was given.
bool IsVisibleText(std::string_view text);

bool IsBlank(char32_t code);
// False for control and format characters, which could move a terminal's cursor or turn its text round.
bool IsPrintable(char32_t code);

}  // namespace engine
