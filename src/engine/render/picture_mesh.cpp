/*
 * Studies a picture's pixels and picks a cheaper mesh: coloured rungs for an opaque vertical
 * gradient, or a textured outline for a large picture with enough clear space. The outline is
 * built along both axes, and the smaller one is used.
 */
#include "engine/render/picture_mesh.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A count of pixels, not a limit on each side: 512 by 128 just reaches it.
constexpr size_t kFewestPixelsToCut = 256 * 256;
constexpr float kMostAreaKept = 0.9f;
constexpr int kSlices = 16;
// In levels of a channel; a baked gradient is itself rounded by that much.
constexpr float kGradientTolerance = 1;

bool IsVerticalGradient(const Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    const Color32* row = &bitmap.At(0, y);
    // Comparing the row with itself shifted by one pixel proves it a single colour, so the first
    // pixel's alpha speaks for all.
    if (row->a < 255 || !std::equal(row + 1, row + bitmap.width, row)) return false;
  }
  return bitmap.height > 1;
}

bool BlendsEvenly(const Bitmap& bitmap, int top, int bottom) {
  for (int y = top + 1; y < bottom; ++y) {
    for (const auto channel : {&Color32::r, &Color32::g, &Color32::b}) {
      const auto level = [&](int row) { return float(bitmap.At(0, row).*channel); };
      const float blend = std::lerp(level(top), level(bottom), float(y - top) / float(bottom - top));
      if (std::abs(level(y) - blend) > kGradientTolerance) return false;
    }
  }
  return true;
}

PictureMesh GradientOf(const Bitmap& bitmap) {
  PictureMesh mesh{.needsTexture = false};
  const auto addRung = [&](int y, float v) {
    mesh.points.insert(mesh.points.end(), {{{0, v}, bitmap.At(0, y)}, {{1, v}, bitmap.At(0, y)}});
  };
  addRung(0, 0);
  // Each stretch grows until a row inside it strays from the blend, and then ends at the last row
  // that still worked. Levels 0, 10, 20, 20, 20 give rungs at rows 0, 2 and 4.
  for (int top = 0, y = 1; y + 1 < bitmap.height; ++y) {
    if (BlendsEvenly(bitmap, top, y + 1)) continue;
    addRung(y, (float(y) + 0.5f) / float(bitmap.height));
    top = y;
  }
  addRung(bitmap.height - 1, 1);
  return mesh;
}

// The first and last inked pixel of a row or column.
struct Reach {
  // Starts out reversed, so the first Include() sets both ends, and a negative `last` means no
  // ink.
  int first = Bitmap::kLargestSide;
  int last = -1;

  void Include(Reach other) { *this = {std::min(first, other.first), std::max(last, other.last)}; }
};

// Of every column, and of every row.
std::array<std::vector<Reach>, 2> FindInk(const Bitmap& bitmap) {
  std::vector<Reach> columns(size_t(bitmap.width)), rows(size_t(bitmap.height));
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      columns[size_t(x)].Include({y, y});
      rows[size_t(y)].Include({x, x});
    }
  }
  return {std::move(columns), std::move(rows)};
}

// Each rung spans the ink of the slices on both its sides, and one pixel more all round, for filtering.
PictureMesh OutlineOf(const std::vector<Reach>& lines, int along, Vec2 size) {
  PictureMesh mesh;
  const int count = int(lines.size());
  for (int rung = 0; rung <= kSlices; ++rung) {
    Reach reach;
    const int end = std::min(count * (rung + 1) / kSlices + 2, count);
    for (int line = std::max(count * (rung - 1) / kSlices - 1, 0); line < end; ++line) {
      reach.Include(lines[size_t(line)]);
    }
    // Both edges then clamp to 0, which leaves a rung of no width.
    if (reach.last < 0) reach = {0, -2};
    // The last pixel ends at `last + 1`, so one pixel of margin makes it 2.
    for (const int edge : {reach.first - 1, reach.last + 2}) {
      Vec2 uv(Clamp01(float(edge) / size[1 - along]));
      uv[along] = float(rung) / kSlices;
      mesh.points.push_back({uv});
    }
  }
  return mesh;
}

// The mean width of the evenly spaced rungs, which is roughly the share of the rectangle that the
// outline covers.
float AreaOf(const PictureMesh& outline) {
  float widths = 0;
  for (size_t i = 0; i < outline.points.size(); i += 2) {
    widths += glm::length(outline.points[i + 1].uv - outline.points[i].uv);
  }
  return widths / (kSlices + 1);
}

}  // namespace

std::optional<PictureMesh> PictureMesh::Of(const Bitmap& bitmap) {
  if (IsVerticalGradient(bitmap)) return GradientOf(bitmap);
  if (bitmap.pixels.size() < kFewestPixelsToCut) return std::nullopt;
  const auto [columns, rows] = FindInk(bitmap);
  const Vec2 size(bitmap.width, bitmap.height);
  PictureMesh best = std::ranges::min({OutlineOf(columns, 0, size), OutlineOf(rows, 1, size)}, {}, AreaOf);
  return AreaOf(best) <= kMostAreaKept ? std::optional(std::move(best)) : std::nullopt;
}

}  // namespace engine
