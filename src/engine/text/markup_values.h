#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/color.h"

// The values of rich-text tags. Each reader gives nothing for a value that it does not understand.
namespace engine::markup {

std::optional<Color32> ReadColor(std::string_view value);
std::optional<uint8_t> ReadAlpha(std::string_view value);
// A size as a multiple of `fontSize`.
std::optional<float> ReadScale(std::string_view value, float fontSize);

}  // namespace engine::markup
