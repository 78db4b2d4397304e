#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/strings.h"

namespace engine {

// A decimal number with an optional sign, and white space around it; a whole one for an integer type. None when it is
// not one or does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace engine
