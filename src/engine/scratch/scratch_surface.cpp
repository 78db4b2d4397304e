/*
 * Wears a picture away along brush strokes and counts how much of it is left. The constructor
 * keeps the untouched picture beside a texture made from it, tabulates the brush's soft edge and
 * sums the alpha. Erase takes a stroke row by row, and EraseRow lowers texture pixels to a share
 * of the original, taking the lost alpha off the sum that Erased reads.
 */
#include "engine/scratch/scratch_surface.h"

#include <cmath>

namespace engine {
namespace {

// The share of the brush's radius that erases fully; the rest is its soft rim.
constexpr float kHardCore = 0.68f;
constexpr int kWhole = 256;

int ToPixel(float coordinate, int size) { return int(std::clamp(coordinate, 0.f, float(size))); }

}  // namespace

struct ScratchSurface::Stroke {
  Vec2 from;
  Vec2 along;

  // The least and greatest x of the stroke between two heights.
  std::pair<float, float> SpanBetween(float top, float bottom) const {
    // Clamping gives a row beyond either end of the line that end's x, which the round caps need.
    // For along (100, 50) from the origin, heights 10 to 20 give x 20 to 40. A nearly level line
    // skips the division and counts whole.
    const bool isLevel = std::abs(along.y) < 1;
    const float first = isLevel ? 0 : Clamp01((top - from.y) / along.y);
    const float last = isLevel ? 1 : Clamp01((bottom - from.y) / along.y);
    return std::minmax({from.x + along.x * first, from.x + along.x * last});
  }
};

ScratchSurface::ScratchSurface(Bitmap picture, float brushRadius)
    : _original(std::move(picture)), _texture(Texture::Create(_original)), _radius(std::max(brushRadius, 1.f)) {
  for (int step = 0; step < kBrushSteps; ++step) {
    const float rim = Clamp01((std::sqrt(float(step) / kBrushSteps) - kHardCore) / (1 - kHardCore));
    _brush[size_t(step)] = uint16_t(kWhole * rim * rim * (3 - 2 * rim));
  }
  for (const Color32& pixel : _original.pixels) _paint += pixel.a;
  _paintLeft = _paint;
}

bool ScratchSurface::Erase(Vec2 from, Vec2 to) {
  // The extra pixel makes up for ends that are exclusive and cut to whole pixels: x 10.5 with
  // radius 5 must still reach pixel 15.
  const Rect reach = Rect{glm::min(from, to), glm::max(from, to)}.Grown(_radius + 1);
  const int left = ToPixel(reach.min.x, _original.width), right = ToPixel(reach.max.x, _original.width);
  const int top = ToPixel(reach.min.y, _original.height), bottom = ToPixel(reach.max.y, _original.height);
  Bitmap& bitmap = _texture->Edit({left, top, right - left, bottom - top});
  const int64_t before = _paintLeft;
  for (int y = top; y < bottom; ++y) EraseRow({from, to - from}, y, bitmap);
  return _paintLeft != before;
}

float ScratchSurface::Erased() const { return _paint == 0 ? 1 : float(_paint - _paintLeft) / float(_paint); }

// The inner loop of every scratching frame, so it keeps to plain numbers and pointers.
void ScratchSurface::EraseRow(const Stroke& stroke, int y, Bitmap& bitmap) {
  const auto [least, greatest] = stroke.SpanBetween(float(y) - _radius, float(y) + _radius);
  const int begin = ToPixel(least - _radius, bitmap.width), end = ToPixel(greatest + _radius + 1, bitmap.width);
  const float alongX = stroke.along.x, alongY = stroke.along.y, fromX = stroke.from.x, dy = float(y) - stroke.from.y;
  // A tap has no length; the floor avoids a division by zero and leaves share at 0, which draws a
  // round dot.
  const float perLength = 1 / std::max(alongX * alongX + alongY * alongY, 1e-6f);
  const float perArea = kBrushSteps / (_radius * _radius);
  const uint16_t* brush = _brush.data();
  const Color32* original = &_original.At(0, y);
  Color32* row = &bitmap.At(0, y);
  int erased = 0;

  for (int x = begin; x < end; ++x) {
    if (row[x].a == 0) continue;
    const float dx = float(x) - fromX, projected = (dx * alongX + dy * alongY) * perLength;
    const float share = projected < 0 ? 0 : projected > 1 ? 1 : projected;
    const float offX = dx - alongX * share, offY = dy - alongY * share;
    const float step = (offX * offX + offY * offY) * perArea;
    if (!(step < kBrushSteps)) continue;

    // With radius 20, a pixel 16 away has step 163, of which the brush keeps 78 in 256, so alpha
    // 255 becomes 77.
    const unsigned kept = brush[int(step)];
    const Color32 was = original[x];
    const auto alpha = uint8_t(was.a * kept / kWhole);
    // Pixels are worked out from the original and only ever lowered, so going over a spot again
    // does not deepen the soft rim.
    if (alpha >= row[x].a) continue;
    erased += row[x].a - alpha;
    row[x] = {uint8_t(was.r * kept / kWhole), uint8_t(was.g * kept / kWhole), uint8_t(was.b * kept / kWhole), alpha};
  }
  _paintLeft -= erased;
}

}  // namespace engine
