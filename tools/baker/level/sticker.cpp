#include "level/sticker.h"

#include <stdexcept>

#include "level/paint.h"

namespace baker {
namespace {

constexpr int kTracingSize = 600;
constexpr int kTracingMargin = 60;

// Shares of the picture's size. Growing further than shrinking closes narrow gaps and leaves a border.
constexpr double kGrowth = 0.085;
constexpr double kShrinkage = 0.06;

// A stray sparkle may be left off the sticker, but no more.
constexpr double kSmallestShareKept = 0.95;

constexpr float kWhiteBrightness = 0.92f;
constexpr size_t kLargestSpeck = 3000;

constexpr int kSmoothingReach = 14;
constexpr double kVertexSpacing = 3;
constexpr double kClearRim = 2;

// Loose white specks, such as the stars around a rocket, would only be blank lumps on a white sticker.
void DropWhiteSpecks(Mask& painted, const Image& image) {
  const auto isWhite = [&](int cell) { return Brightness(image.cells[cell]) > kWhiteBrightness; };
  for (const Blob& blob : BlobsBySize(painted)) {
    if (blob.size() > kLargestSpeck || !std::ranges::all_of(blob, isWhite)) continue;
    for (const int cell : blob) painted.cells[cell] = 0;
  }
}

Mask PaintedCells(const Svg& picture) {
  Image image(kTracingSize, kTracingSize);
  picture.Draw(Canvas(image), kTracingSize);
  Mask painted = ShapeOf(image, 64);
  DropWhiteSpecks(painted, image);
  return Padded(painted, kTracingMargin);
}

Mask StickerCells(const Mask& painted) {
  const double paintedCount = std::ranges::count(painted.cells, 1);
  if (paintedCount == 0) throw std::runtime_error("the picture is empty");
  const double size = Bounds(painted).LongerSide();
  const auto blobs = BlobsBySize(Shrunk(WithHolesFilled(Grown(painted, kGrowth * size)), kShrinkage * size));
  if (std::ranges::count(blobs.front(), 1, [&](int cell) { return painted.cells[cell]; }) <
      kSmallestShareKept * paintedCount) {
    throw std::runtime_error("the picture falls apart and has no single closed outline");
  }
  Mask sticker(painted.width, painted.height);
  for (const int cell : blobs.front()) sticker.cells[cell] = 1;
  return sticker;
}

}  // namespace

Sticker Sticker::Around(const Svg& picture, double longerSide) {
  const Polygon edge = Smoothed(TraceEdge(StickerCells(PaintedCells(picture))), kSmoothingReach);
  const Box bounds = Bounds(edge);
  const Point corner = Point(kTracingMargin) - bounds.Middle();
  const Sticker traced{Transformed(edge, 1, -bounds.Middle()), {corner, corner + Point(kTracingSize)}};
  return traced.Scaled(longerSide / bounds.LongerSide());
}

Sticker Sticker::Scaled(double scale) const {
  return {Resampled(Transformed(outline, scale), kVertexSpacing), {pictureBox.min * scale, pictureBox.max * scale}};
}

Point Sticker::ImageSize() const { return glm::ceil(Bounds(outline).Size() / 2.0 + kClearRim) * 2.0; }

Image Sticker::Render(const Svg& picture, int zoom) const {
  const Point size = ImageSize(), corner = pictureBox.min + size / 2.0;
  Image image(size.x * zoom, size.y * zoom);
  const Canvas canvas(image);
  cairo_scale(canvas, zoom, zoom);
  cairo_translate(canvas, corner.x, corner.y);
  picture.Draw(canvas, pictureBox.Size().x);
  return Masked(image, Shape(zoom));
}

Field Sticker::Shape(int zoom) const {
  return AlphaOf(Silhouette(Transformed(outline, zoom), ImageSize() * double(zoom)));
}

}  // namespace baker
