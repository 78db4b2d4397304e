#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  // Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; a short form repeats each digit. Alpha defaults to opaque.
  static std::optional<Color32> Parse(std::string_view text);

  Color32 Premultiplied() const;
  // Channel by channel, each as a share of 255.
  Color32 operator*(const Color32& o) const;
  bool operator==(const Color32&) const = default;
};

// Channels run from 0 to 1; alpha is straight, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  static constexpr Color FromBytes(Color32 c) {
    return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255};
  }
  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color32 ToBytes() const;

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
