/*
 * Draws one glyph as a coverage image, with optional growth and a soft edge. RasterizeGlyph loads
 * the outline at the wanted size, makes an image with enough margin, shifts the outline into it
 * and fills it. If the glyph is to grow, ContourPainter then walks the same outline and raises the
 * pixels near it. Coordinates have y up, while the image stores its top row first.
 */
#include "engine/text/glyph_rasterizer.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

constexpr int kUnitsPerPixel = 64;
constexpr float kPixelsPerCurveStep = 4;

// Grows a filled glyph by painting every pixel near its contours. Unlike a stroked path, this leaves no holes or
// spikes where the outline is wider than a detail of the letter.
class ContourPainter {
 public:
  // Coverage is full up to `spread` - 0.5 from the contour and ends at `spread` + `softness` +
  // 0.5. With a spread of 3 and no softness, it is full at 2.5, half at 3 and gone at 3.5.
  ContourPainter(GlyphImage& image, const GlyphRequest& request)
      : _image(image), _fade(1 + request.softness), _reach(request.spread - 0.5f + _fade) {}

  void Paint(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // FreeType stops at the first callback that returns something other than zero. It closes each
    // contour itself, with a line back to the start if needed.
    const FT_Outline_Funcs steps{
        .move_to = [](Point to, void* self) { return Of(self).MoveTo(to); },
        .line_to = [](Point to, void* self) { return Of(self).CurveTo({to}); },
        .conic_to =
            [](Point control, Point to, void* self) {
              return Of(self).CurveTo({control, to});
            },
        .cubic_to =
            [](Point a, Point b, Point to, void* self) {
              return Of(self).CurveTo({a, b, to});
            },
    };
    FT_Outline_Decompose(&outline, &steps, this);
  }

 private:
  static ContourPainter& Of(void* self) { return *static_cast<ContourPainter*>(self); }
  static Vec2 InPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / float(kUnitsPerPixel); }

  int MoveTo(const FT_Vector* point) {
    _pen = InPixels(point);
    return 0;
  }

  int CurveTo(std::initializer_list<const FT_Vector*> controls) {
    std::vector<Vec2> points{_pen};
    for (const FT_Vector* control : controls) points.push_back(InPixels(control));
    // A curve whose ends lie 20 pixels apart becomes 2 + 5 = 7 lines.
    const int steps = controls.size() == 1 ? 1 : 2 + int(glm::distance(_pen, points.back()) / kPixelsPerCurveStep);
    for (int step = 1; step <= steps; ++step) LineTo(PointOnCurve(points, float(step) / float(steps)));
    return 0;
  }

  // De Casteljau's method: blending neighbours leaves one point fewer each round, until one
  // remains. It overwrites the points, so it works on a copy.
  static Vec2 PointOnCurve(std::vector<Vec2> points, float t) {
    for (; points.size() > 1; points.pop_back()) {
      for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points.front();
  }

  void LineTo(Vec2 end) {
    const Vec2 low = glm::min(_pen, end) - _reach;
    const Vec2 high = glm::max(_pen, end) + _reach;
    for (int y = std::max(0, int(low.y)); y <= std::min(_image.height - 1, int(high.y)); ++y) {
      for (int x = std::max(0, int(low.x)); x <= std::min(_image.width - 1, int(high.x)); ++x) {
        uint8_t& pixel = _image.coverage[(_image.height - 1 - y) * _image.width + x];
        // Taking the maximum keeps the filled inside and stops overlapping segments from adding
        // up.
        if (pixel < 255) pixel = std::max(pixel, CoverageAt(Vec2(x, y) + 0.5f, end));
      }
    }
    // Moved only now, since CoverageAt reads `_pen` as the start of the segment.
    _pen = end;
  }

  uint8_t CoverageAt(Vec2 point, Vec2 end) const {
    const Vec2 line = end - _pen;
    // The small minimum lets a segment of no length count as a dot instead of dividing by zero.
    const float along = Clamp01(glm::dot(point - _pen, line) / std::max(glm::dot(line, line), 1e-6f));
    const float coverage = Clamp01((_reach - glm::distance(point, _pen + line * along)) / _fade);
    return static_cast<uint8_t>(255 * (_fade > 1 ? coverage * coverage : coverage));
  }

  GlyphImage& _image;
  float _fade;
  float _reach;
  Vec2 _pen{0};
};

// The control box may exceed the ink but never cuts it. Negating around `floor` rounds up: with
// xMin -70, xMax 200 and a margin of 1, left is -2 - 1 = -3, the right edge 4 + 1 = 5, and the
// width 8.
GlyphImage BlankImageAround(const FT_Outline& outline, int margin) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const auto floor = [](FT_Pos units) { return static_cast<int>(std::floor(float(units) / kUnitsPerPixel)); };
  GlyphImage image{.left = floor(box.xMin) - margin, .top = -floor(-box.yMax) + margin};
  image.width = -floor(-box.xMax) + margin - image.left;
  image.height = image.top - (floor(box.yMin) - margin);
  image.coverage.resize(static_cast<size_t>(image.width) * image.height);
  return image;
}

void Fill(GlyphImage& image, FT_GlyphSlot glyph) {
  const FT_Bitmap target{.rows = unsigned(image.height),
                         .width = unsigned(image.width),
                         .pitch = image.width,
                         .buffer = image.coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(glyph->library, &glyph->outline, &target);
}

}  // namespace

GlyphImage RasterizeGlyph(const GlyphRequest& request) {
  if (!request.face) return {.width = 3, .height = 3, .coverage = std::vector<uint8_t>(9, 255)};
  FT_Face face = request.face->outlines;
  // On failure the image is empty, which the atlas turns into a glyph without a page.
  if (FT_Set_Pixel_Sizes(face, 0, request.fontSize) != 0) return {};
  if (FT_Load_Glyph(face, request.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& outline = face->glyph->outline;
  const float growth = request.spread + request.softness;
  // The extra pixel holds the half pixel by which the painter reaches beyond the growth.
  GlyphImage image = BlankImageAround(outline, 1 + static_cast<int>(std::ceil(growth)));
  // Puts the image's bottom left corner at zero, where both Fill and ContourPainter expect it.
  // This changes the face's own glyph slot, which the next load overwrites.
  FT_Outline_Translate(&outline, -image.left * kUnitsPerPixel, (image.height - image.top) * kUnitsPerPixel);
  Fill(image, face->glyph);
  if (growth > 0) ContourPainter(image, request).Paint(outline);
  return image;
}

}  // namespace engine
