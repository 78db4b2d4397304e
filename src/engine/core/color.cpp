/*
 * Converts colours between hex text, bytes and floats. Color32 does the parsing, and Color accepts
 * a narrower set of lengths before handing the text on.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

// Clamps to 0..1 and rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. NaN fails the
// comparison and gives 0.
uint8_t ToByte(float channel) { return channel > 0 ? uint8_t(std::min(channel, 1.f) * 255 + 0.5f) : 0; }
// Adding 127 rounds to nearest: 128 * 128 + 127 = 16511, which gives 64. A factor of 255 leaves
// the other unchanged.
uint8_t Multiply(uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); }

std::optional<uint8_t> ReadHexDigits(std::string_view digits) {
  uint8_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [last, error] = std::from_chars(digits.data(), end, value, 16);
  // from_chars stops at the first character that is no digit, so "1g" is caught by `last == end`.
  return error == std::errc{} && last == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<Color32> Color32::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // Five digits pick width 2 and then fit neither 6 nor 8, so they are refused below.
  const size_t width = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;
  std::array<uint8_t, 4> channels{0, 0, 0, 255};
  for (size_t i = 0; i * width < text.size(); ++i) {
    const auto channel = ReadHexDigits(text.substr(i * width, width));
    if (!channel) return std::nullopt;
    // Repeats the digit: 0xa * 0x11 = 0xaa.
    channels[i] = width == 1 ? *channel * 0x11 : *channel;
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

Color32 Color32::Premultiplied() const { return {Multiply(r, a), Multiply(g, a), Multiply(b, a), a}; }

Color32 Color32::operator*(const Color32& o) const {
  return {Multiply(r, o.r), Multiply(g, o.g), Multiply(b, o.b), Multiply(a, o.a)};
}

std::optional<Color> Color::Parse(std::string_view text) {
  // The lengths include the '#', so the short forms that Color32 reads are refused here.
  const bool longForm = text.size() == 7 || text.size() == 9;
  const auto bytes = longForm ? Color32::Parse(text) : std::nullopt;
  return bytes ? std::optional(FromBytes(*bytes)) : std::nullopt;
}

Color32 Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace engine
