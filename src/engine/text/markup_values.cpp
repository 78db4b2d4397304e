/*
 * Turns the values of tags into colours, alphas and scales. An empty result tells the parser to
 * show the tag as text.
 */
#include "engine/text/markup_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine::markup {
namespace {

constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 10;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"}, {"white", "#FFF"},  {"red", "#F00"},       {"green", "#0F0"},
    {"blue", "#00F"},  {"yellow", "#FF0"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
};

// The number must fill the whole string, so "40px" and an empty string give nothing. A base is
// passed for integers only.
template <typename Number, typename... Base>
std::optional<Number> ReadNumber(std::string_view digits, Base... base) {
  Number number{};
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, number, base...);
  return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<Color32> ReadColor(std::string_view value) {
  for (const auto& [name, hex] : kNamedColors) {
    if (value == name) value = hex;
  }
  return Color32::Parse(value);
}

std::optional<uint8_t> ReadAlpha(std::string_view value) {
  return value.size() == 3 && value.starts_with('#') ? ReadNumber<uint8_t>(value.substr(1), 16) : std::nullopt;
}

std::optional<float> ReadScale(std::string_view value, float fontSize) {
  const bool percent = value.ends_with('%');
  const bool relative = value.starts_with('+') || value.starts_with('-');
  if (percent) value.remove_suffix(1);
  // std::from_chars accepts a minus but no plus, so only the plus is removed.
  if (value.starts_with('+')) value.remove_prefix(1);
  const auto number = ReadNumber<float>(value);
  if (!number) return std::nullopt;
  // At font size 20, "40" gives 2, "+4" gives 4 / 20 + 1 = 1.2, "80%" gives 0.8 and "-50%" gives
  // 0.5.
  const float scale = *number / (percent ? 100 : fontSize) + (relative ? 1.f : 0.f);
  // Refuses infinity and NaN, which a font size of 0 can produce; other scales are held between
  // 0.1 and 10.
  return std::isfinite(scale) ? std::optional(std::clamp(scale, kMinScale, kMaxScale)) : std::nullopt;
}

}  // namespace engine::markup
