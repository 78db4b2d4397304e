#pragma once

#include <string>
#include <string_view>

namespace engine {

// Removes the first character from `text`, which is not empty. A byte that starts no character gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t code);

// Each character that is not printable, and each byte that starts no character, as U+FFFD; after `maxCharacters`
// the rest as one "…".
std::string PrintablePart(std::string_view text, size_t maxCharacters = std::string_view::npos);

bool IsBlank(char32_t code);
// False for control and format characters, which could move a terminal's cursor or turn its text round.
bool IsPrintable(char32_t code);
// Whether a line may break beside it whatever its neighbours are: blanks, ideographs, hyphens and the like.
bool AllowsBreak(char32_t code);
bool IsRightToLeft(char32_t code);
bool IsArabicPresentationForm(char32_t code);
// Marks and joiners, which have to be shaped together with the character before them.
bool IsAttached(char32_t code);
// ")" for "(", and so on; other characters stay.
char32_t Mirrored(char32_t code);

}  // namespace engine
