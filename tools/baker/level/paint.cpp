/*
 * Colours pixels and turns coverage fields into pictures and shadows. Pixels hold their colour
 * multiplied by their alpha, which is why fading scales all four channels and tinting first scales
 * its target. A shadow is a blurred coverage, thinned where the figure has gaps, then filled with
 * one colour.
 */
#include "level/paint.h"

namespace baker {
namespace {

constexpr Rgb kShadowColour = 0x1c2450;
constexpr float kShadowOpacity = 0.34f;

// Blue comes first in a pixel: 0x1c2450 gives blue 0x50, green 0x24 and red 0x1c.
Pixel Opaque(Rgb colour) { return {uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16), 255}; }

Pixel Faded(Pixel pixel, float opacity) {
  const auto fade = [=](uint8_t channel) { return uint8_t(channel * opacity + 0.5f); };
  return {fade(pixel.b), fade(pixel.g), fade(pixel.r), fade(pixel.a)};
}

// The holes and narrow gaps that the figure encloses, such as between a tail and a back: a shadow that showed
// through them would look like a grey patch of the picture.
Field NarrowGapsOf(const Field& coverage, float width) {
  const Mask shape = Map(coverage, [](float share) { return share > 0.5f; });
  // Growing closes narrow gaps, filling takes the holes that are left, and shrinking brings the
  // outer edge back. The padding gives the shape room to grow, and is cut off at the end.
  const Mask closed = Padded(Shrunk(WithHolesFilled(Grown(Padded(shape, width), width)), width), -width);
  Field gaps(shape.width, shape.height);
  ForEachCell(gaps, [&](int x, int y) { gaps(x, y) = closed(x, y) && !shape(x, y); });
  return gaps;
}

}  // namespace

void SetColour(cairo_t* canvas, Rgb colour, double opacity) {
  const Pixel pixel = Opaque(colour);
  cairo_set_source_rgba(canvas, pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0, opacity);
}

// Dividing by the alpha undoes the multiplication, so half clear white still gives 1. A fully
// clear pixel counts as white.
float Brightness(Pixel pixel) { return pixel.a ? (0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b) / pixel.a : 1; }

Pixel Tinted(Pixel pixel, Rgb colour, float amount) {
  // Callers may pass a signed amount and rely on negative ones changing nothing.
  if (amount <= 0) return pixel;
  const Pixel target = Faded(Opaque(colour), pixel.a / 255.f);
  const auto mix = [=](float from, float to) { return uint8_t(from + (to - from) * std::min(amount, 1.f) + 0.5f); };
  return {mix(pixel.b, target.b), mix(pixel.g, target.g), mix(pixel.r, target.r), pixel.a};
}

void Tint(Image& image, Rgb colour, const Field& amount, float strength) {
  ForEachCell(image, [&](int x, int y) { image(x, y) = Tinted(image(x, y), colour, amount(x, y) * strength); });
}

Image Filled(const Field& coverage, Rgb colour) {
  return Masked(Image(coverage.width, coverage.height, Opaque(colour)), coverage);
}

Image Masked(Image image, const Field& coverage) {
  ForEachCell(image, [&](int x, int y) { image(x, y) = Faded(image(x, y), coverage(x, y)); });
  return image;
}

Image Silhouette(const Polygon& polygon, Point size) {
  Image image(size.x, size.y);
  const Canvas canvas(image);
  AddLine(canvas, Transformed(polygon, 1, size / 2.0));
  SetColour(canvas, kWhite);
  cairo_fill(canvas);
  return image;
}

Image ShadowOf(const Field& coverage, float softness, int drop) {
  // Room for the blur on all sides and for the drop: a softness of 5 and a drop of 7 give 13 by
  // 20.
  const Point margin = glm::ceil(Point(2.5 * softness, 2.5 * softness + drop));
  const Point shift(0, drop);
  // Moving the window up by the drop makes the shape land lower in it. The gaps below are cropped
  // without this shift, so they stay in line with the figure.
  const Field soft = Blurred(Cropped(coverage, {-margin - shift, SizeOf(coverage) + margin - shift}), softness);
  const Field gaps = Blurred(Cropped(NarrowGapsOf(coverage, softness + drop), {-margin, SizeOf(coverage) + margin}), 1);
  Field shadow(soft.width, soft.height);
  ForEachCell(shadow, [&](int x, int y) { shadow(x, y) = soft(x, y) * (1 - gaps(x, y)) * kShadowOpacity; });
  return Filled(shadow, kShadowColour);
}

// Rounds outwards: 3 to 9 becomes 2 to 10, whose middle, 6, is a whole number.
Box EvenBox(const Box& box) { return {glm::floor(box.min / 2.0) * 2.0, glm::ceil(box.max / 2.0) * 2.0}; }

}  // namespace baker
