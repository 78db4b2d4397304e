#pragma once

#include "level/masks.h"

namespace baker {

using Rgb = uint32_t;  // 0xRRGGBB
constexpr Rgb kWhite = 0xffffff;

// A picture, and where its middle lies.
struct Sprite {
  Image image;
  Point position;
};

void SetColour(cairo_t* canvas, Rgb colour, double opacity = 1);
float Brightness(Pixel pixel);  // 0 to 1

// Moves a pixel's colour towards `colour` by `amount`, and keeps its alpha.
Pixel Tinted(Pixel pixel, Rgb colour, float amount);
void Tint(Image& image, Rgb colour, const Field& amount, float strength = 1);

Image Filled(const Field& coverage, Rgb colour);
Image Masked(Image image, const Field& coverage);

// A polygon in white, with the origin in the middle of the image.
Image Silhouette(const Polygon& polygon, Point size);

// A soft shadow that falls `drop` pixels below the shape when both have the same middle.
Image ShadowOf(const Field& coverage, float softness, int drop);
// The same, but empty under the figure, where it is hidden while it lies at its full size. When the figure jumps, its
// shadow shrinks under it, and whatever lay under a tail would show through the gap between tail and back. The hollow
// fades in within the figure, so that no hard edge of it shows either.
Image HollowShadowOf(const Field& coverage, float softness, int drop);

// A box of whole pixels with even sides, so that a picture placed by its middle is not blurred.
Box EvenBox(const Box& box);

}  // namespace baker
