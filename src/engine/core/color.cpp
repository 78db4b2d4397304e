#include "engine/core/color.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

uint8_t ToByte(float channel) { return channel > 0 ? uint8_t(std::min(channel, 1.f) * 255 + 0.5f) : 0; }
uint8_t Multiply(uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); }

}  // namespace

Color32 Color32::Premultiplied() const { return {Multiply(r, a), Multiply(g, a), Multiply(b, a), a}; }

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return hasAlpha ? Hex(value >> 8, float(value & 255) / 255) : Hex(value);
}

Color32 Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace engine
