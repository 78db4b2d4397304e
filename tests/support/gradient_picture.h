#pragma once

#include <cstdint>
#include <string>

#include "engine/render/bitmap.h"

// A square PNG file of a gradient, which packs and decodes about as a photograph does.
inline std::string GradientPicture(int side) {
  engine::Bitmap picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) picture.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255};
  }
  return picture.EncodePng();
}
