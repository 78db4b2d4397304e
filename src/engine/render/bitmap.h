#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// Pixels with premultiplied alpha, row by row from the top.
struct Bitmap {
  static constexpr int kLargestSide = 4096;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {});

  Color32& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  const Color32& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

  struct Size {
    int width, height;
  };
  // All that Measure needs of a PNG file, whose size stands at its start. A JPEG file's may stand further on.
  static constexpr std::size_t kPngHeaderBytes = 24;

  // From the header of a PNG or JPEG file; none for anything else, or for a picture that is too large.
  static std::optional<Size> Measure(std::string_view file);
  // Safe for bytes from anywhere, on any thread.
  static std::optional<Bitmap> Decode(std::string_view file);
  std::string EncodePng() const;
};

}  // namespace engine
