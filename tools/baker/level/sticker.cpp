#include "level/sticker.h"

#include <stdexcept>

#include "level/glows.h"
#include "level/paint.h"

namespace baker {
namespace {

constexpr int kTracingSize = 600;
constexpr int kTracingMargin = 60;

// A share of the picture's size. The border grows round the figure alike in every direction and fills no
// concavity, so that legs, ears and tails stand out and a gap wider than the border stays open.
constexpr double kBorder = 0.006;
// A narrower slit is closed, for the smoothed outline would cross itself there.
constexpr double kNarrowestSlit = 0.004;

// A stray sparkle may be left off the sticker, but no more.
constexpr double kSmallestShareKept = 0.95;
// A share of the picture's size. Parts of a figure, such as a pair of socks, are joined across gaps up to twice
// this wide.
constexpr double kLongestBridge = 0.07;

constexpr uint8_t kPaintedAlpha = 64;

constexpr float kWhiteBrightness = 0.92f;
constexpr size_t kLargestSpeck = 3000;

constexpr int kSmoothingReach = 7;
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

struct Painted {
  Mask cells;
  // A glow may have been all that held parts together, such as candles and their flames.
  bool glowDropped = false;
};

Painted PaintedCells(const Svg& picture) {
  Image image(kTracingSize, kTracingSize);
  picture.Draw(Canvas(image), kTracingSize);
  Mask painted = ShapeOf(image, kPaintedAlpha);
  const bool glowDropped = DropGlows(painted, image, kPaintedAlpha);
  DropWhiteSpecks(painted, image);
  return {Padded(painted, kTracingMargin), glowDropped};
}

// Which part each cell belongs to, counting from 1, or 0 between them.
Grid<int> PartsOf(const Mask& mask) {
  Grid<int> parts(mask.width, mask.height);
  int part = 0;
  for (const Blob& blob : BlobsBySize(mask)) {
    ++part;
    for (const int cell : blob) parts.cells[cell] = part;
  }
  return parts;
}

bool JoinsParts(const Blob& gap, const Grid<int>& parts) {
  int first = 0;
  for (const int cell : gap) {
    const int x = cell % parts.width, y = cell / parts.width;
    for (const auto& [nextX, nextY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      const int part = CellOrEmpty(parts, nextX, nextY);
      if (part == 0) continue;
      if (first != 0 && part != first) return true;
      first = part;
    }
  }
  return false;
}

// Fills those gaps that a closing of `reach` would fill and that lie between parts, but leaves every other concavity
// open.
Mask Bridged(const Mask& parted, double reach) {
  const Mask closed = Shrunk(WithHolesFilled(Grown(parted, reach)), reach);
  const Grid<int> parts = PartsOf(parted);
  Mask bridged = parted;
  ForEachCell(closed, [&](int x, int y) { bridged(x, y) = closed(x, y) && !parted(x, y) ? 2 : parted(x, y); });
  for (const Blob& blob : BlobsBySize(bridged)) {
    if (bridged.cells[blob.front()] != 2) continue;
    for (const int cell : blob) bridged.cells[cell] = JoinsParts(blob, parts);
  }
  return bridged;
}

double ShareOfLargestBlob(const Mask& mask, const Mask& painted, double paintedCount) {
  return std::ranges::count(BlobsBySize(mask).front(), 1, [&](int cell) { return painted.cells[cell]; }) / paintedCount;
}

// Where a glow held parts together, it leaves gaps that a wide closing would fill with a blank patch again: the
// narrowest bridges that join every part do instead.
Mask BridgedNarrowly(const Mask& bordered, const Mask& painted, double paintedCount, double size) {
  for (double reach = kBorder * size; reach < kLongestBridge * size; reach += kBorder * size) {
    Mask bridged = Bridged(bordered, reach);
    if (ShareOfLargestBlob(bridged, painted, paintedCount) == 1) return bridged;
  }
  return Bridged(bordered, kLongestBridge * size);
}

Mask StickerCells(const Painted& paint) {
  const Mask& painted = paint.cells;
  const double paintedCount = std::ranges::count(painted.cells, 1);
  if (paintedCount == 0) throw std::runtime_error("the picture is empty");
  const double size = Bounds(painted).LongerSide();
  const double closing = kNarrowestSlit / 2 * size;
  // One closed line fills every hole that it goes round.
  Mask bordered = Shrunk(WithHolesFilled(Grown(painted, kBorder * size + closing)), closing);
  if (paint.glowDropped) {
    bordered = BridgedNarrowly(bordered, painted, paintedCount, size);
  } else if (ShareOfLargestBlob(bordered, painted, paintedCount) < kSmallestShareKept) {
    bordered = Bridged(bordered, kLongestBridge * size);
  }
  const auto blobs = BlobsBySize(bordered);
  if (ShareOfLargestBlob(bordered, painted, paintedCount) < kSmallestShareKept) {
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
