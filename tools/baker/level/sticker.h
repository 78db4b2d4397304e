#pragma once

#include "level/masks.h"
#include "picture/svg.h"

namespace baker {

// The white shape behind a picture.
struct Sticker {
  // Throws if the picture is empty or falls apart.
  static Sticker Around(const Svg& picture, double longerSide);

  Sticker Scaled(double scale) const;

  // Of an image that holds the sticker with a clear rim.
  Point ImageSize() const;

  // The picture alone, on an image `zoom` times ImageSize().
  Image Render(const Svg& picture, int zoom) const;

  // How much of each cell of such an image the sticker covers.
  Field Shape(int zoom = 1) const;

  Polygon outline;  // Clockwise, with evenly spaced vertices.
  Box pictureBox;
};

}  // namespace baker
