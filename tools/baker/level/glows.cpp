#include "level/glows.h"

namespace baker {
namespace {

// The most opaque that a glow gets, of 255.
constexpr uint8_t kGlowAlpha = 191;
// Pixels of the image. A translucent band no wider than twice this is the smoothing of an edge.
constexpr float kSmoothedEdge = 2;
// Where an edge is cut at the painted alpha, a crisp one ends within a pixel, while a glow's paint goes on, a little
// fainter, for all of these pixels.
constexpr float kRimWidth = 4;
// A glow fades out all round; a light with a shape, such as a flying saucer's beam, has crisp sides.
constexpr double kFadingShare = 0.9;

Mask MaskOf(const Blob& blob, const Mask& like) {
  Mask mask(like.width, like.height);
  for (const int cell : blob) mask.cells[cell] = 1;
  return mask;
}

bool FadesOut(const Mask& area, const Image& image, uint8_t paintedAlpha) {
  const Mask around = Grown(area, kRimWidth);
  size_t rim = 0, faint = 0;
  for (size_t cell = 0; cell < around.cells.size(); ++cell) {
    const uint8_t alpha = image.cells[cell].a;
    if (!around.cells[cell] || alpha > paintedAlpha) continue;
    ++rim;
    faint += alpha > paintedAlpha / 2;
  }
  return rim > 0 && faint > kFadingShare * rim;
}

}  // namespace

bool DropGlows(Mask& painted, const Image& image, uint8_t paintedAlpha) {
  const Mask translucent = Map(image, [=](Pixel pixel) { return pixel.a > paintedAlpha && pixel.a <= kGlowAlpha; });
  const Mask wide = Grown(Shrunk(translucent, kSmoothedEdge), kSmoothedEdge);
  bool found = false;
  for (const Blob& blob : BlobsBySize(wide)) {
    const Mask area = MaskOf(blob, wide);
    if (!FadesOut(area, image, paintedAlpha)) continue;
    found = true;
    for (const int cell : blob) painted.cells[cell] &= !translucent.cells[cell];
  }
  return found;
}

}  // namespace baker
