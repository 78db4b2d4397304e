#pragma once

#include <string>
#include <string_view>

#include "engine/core/utf8.h"

namespace engine {

// Whether a line may break beside it whatever its neighbours are: blanks, ideographs, hyphens and the like.
bool AllowsBreak(char32_t code);
bool IsRightToLeft(char32_t code);
bool IsArabicPresentationForm(char32_t code);
// Marks and joiners, which have to be shaped together with the character before them.
bool IsAttached(char32_t code);
// ")" for "(", and so on; other characters stay.
char32_t Mirrored(char32_t code);

}  // namespace engine
