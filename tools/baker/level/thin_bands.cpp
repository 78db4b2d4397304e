#include "level/thin_bands.h"

#include <cmath>
#include <utility>

#include "level/paint.h"

namespace baker {
namespace {

// In cells of the picture that the lines are traced from. Between its two edge lines a band is at most twice as wide
// as kWidestBand, and it is long: at least kElongation times its half width squared, so that a dot is left alone.
constexpr float kWidestBand = 12;
constexpr float kElongation = 12;
// Of the picture's size. A short band, such as a mouth or the gap between teeth, shows a shape of its own when
// outlined; only a long one looks like a contour drawn twice.
constexpr double kShortestBand = 0.12;
// An edge line reaches this far beyond the band that it bounds.
constexpr float kEdgeReach = 6;
// Around the edges, where the band's surroundings show their colour.
constexpr float kRingWidth = 4;
constexpr float kBandDarkness = 0.06f;
// The share of the surroundings that may lie outside the figure, where the band runs into its edge.
constexpr float kMostOutside = 0.1f;
// A cell lies on the middle line when no cell around it lies much deeper in the stroke.
constexpr float kRidgeTolerance = 1.2f;
// Fewer cells of an edge line than this, left over beside the band, are a crumb.
constexpr size_t kLargestCrumb = 40;
// A line that ends this close to the band led into it before the cut, or would have but for a gap in its trace.
constexpr float kBridgedGap = 4;

struct Local {
  Box box;
  Mask band;
  Mask lines;
  Image picture;
};

Local AroundBlob(const Blob& blob, const Mask& lines, const Image& picture) {
  Box box;
  for (const int cell : blob) box.Include({cell % lines.width, cell / lines.width});
  box = {box.min - double(kEdgeReach + kRingWidth + 2), box.max + double(kEdgeReach + kRingWidth + 3)};
  Local local{box, Mask(box.Size().x, box.Size().y), Cropped(lines, box), Cropped(picture, box)};
  const glm::ivec2 corner = box.min;
  for (const int cell : blob) local.band(cell % lines.width - corner.x, cell / lines.width - corner.y) = 1;
  return local;
}

// Darker than what lies beyond its edges, and inside the figure but where it meets the figure's edge.
bool IsDarkBand(const Local& local) {
  const Field away = DistanceTo(local.band);
  float inside = 0, around = 0;
  int insideCount = 0, aroundCount = 0, outsideCount = 0;
  for (size_t i = 0; i < away.cells.size(); ++i) {
    const Pixel pixel = local.picture.cells[i];
    if (away.cells[i] == 0) {
      inside += Brightness(pixel), ++insideCount;
    } else if (away.cells[i] > kEdgeReach && away.cells[i] <= kEdgeReach + kRingWidth) {
      if (pixel.a < 255) {
        ++outsideCount;
        continue;
      }
      around += Brightness(pixel), ++aroundCount;
    }
  }
  return outsideCount <= kMostOutside * (aroundCount + outsideCount) &&
         around / aroundCount - inside / insideCount > kBandDarkness;
}

// The band with its edge lines.
Mask StrokeOf(const Local& local) {
  const Field away = DistanceTo(local.band);
  Mask stroke(local.band.width, local.band.height);
  for (size_t i = 0; i < stroke.cells.size(); ++i) {
    stroke.cells[i] = away.cells[i] == 0 || (local.lines.cells[i] && away.cells[i] <= kEdgeReach);
  }
  return stroke;
}

Mask MiddleOf(const Mask& stroke) {
  const Field depth = DistanceTo(Map(stroke, [](uint8_t set) { return !set; }));
  Mask middle(stroke.width, stroke.height);
  ForEachCell(stroke, [&](int x, int y) {
    if (!stroke(x, y)) return;
    const int reach = std::ceil(depth(x, y)) + 1;
    float deepest = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) deepest = std::max(deepest, CellOrEmpty(depth, x + dx, y + dy));
    }
    middle(x, y) = depth(x, y) >= deepest - kRidgeTolerance;
  });
  return middle;
}

struct Lines {
  Mask& outlines;
  Mask& details;
};

// Empties the stroke's cells in both masks, and tells whether most of its edges were outlines.
bool Cut(Lines lines, const Mask& stroke, glm::ivec2 corner) {
  int outlineCells = 0, detailCells = 0;
  ForEachCell(stroke, [&](int x, int y) {
    if (!stroke(x, y) || !lines.outlines.Contains(x + corner.x, y + corner.y)) return;
    const bool outline = std::exchange(lines.outlines(x + corner.x, y + corner.y), 0);
    const bool detail = std::exchange(lines.details(x + corner.x, y + corner.y), 0);
    outlineCells += outline;
    detailCells += detail && !outline;  // The details are traced wherever the outlines are, and more.
  });
  return outlineCells > detailCells;
}

void DrawSegment(Mask& mask, Point from, Point to) {
  const int steps = std::ceil(glm::distance(from, to));
  for (int step = 0; step <= steps; ++step) {
    const glm::ivec2 cell = glm::round(glm::mix(from, to, steps ? double(step) / steps : 0.0));
    if (mask.Contains(cell.x, cell.y)) mask(cell.x, cell.y) = 1;
  }
}

// A line that the cut has left short, such as one that ran into the band from the side, is led on to the middle
// line; a crumb of an edge that the cut has left over is swept away.
void Reconnect(Lines lines, const Local& local, const Mask& stroke, const std::vector<Point>& middle) {
  const glm::ivec2 corner = local.box.min;
  Mask left = local.lines;
  for (size_t i = 0; i < left.cells.size(); ++i) left.cells[i] &= !stroke.cells[i];
  const Mask nearStroke = Grown(stroke, kBridgedGap);
  for (const Blob& blob : BlobsBySize(left)) {
    const bool crumb =
        blob.size() < kLargestCrumb && std::ranges::none_of(blob, [&](int cell) {
          const int x = cell % left.width, y = cell / left.width;
          return x == 0 || y == 0 || x == left.width - 1 || y == left.height - 1;  // It goes on beyond the box.
        });
    for (const int cell : blob) {
      if (!nearStroke.cells[cell]) continue;
      const Point end(cell % left.width, cell / left.width);
      const glm::ivec2 at = glm::ivec2(end) + corner;
      const bool outline = lines.outlines(at.x, at.y);
      if (crumb) {
        for (const int each : blob) {
          const glm::ivec2 crumbAt = glm::ivec2(each % left.width, each / left.width) + corner;
          lines.outlines(crumbAt.x, crumbAt.y) = lines.details(crumbAt.x, crumbAt.y) = 0;
        }
        break;
      }
      const auto nearest = std::ranges::min(middle, {}, [&](Point point) { return glm::distance(point, end); });
      DrawSegment(outline ? lines.outlines : lines.details, end + Point(corner), nearest + Point(corner));
    }
  }
}

// The cells of the middle line, leaving out a lone deepest cell in a corner of the stroke.
std::vector<Point> MiddleCells(const Mask& stroke) {
  const Mask middle = MiddleOf(stroke);
  std::vector<Point> cells;
  for (const Blob& blob : BlobsBySize(middle)) {
    if (blob.size() < kLargestCrumb) break;
    for (const int cell : blob) cells.emplace_back(cell % middle.width, cell / middle.width);
  }
  return cells;
}

void Merge(Lines lines, const Local& local) {
  const Mask stroke = StrokeOf(local);
  const std::vector<Point> middle = MiddleCells(stroke);
  if (middle.empty()) return;  // Better two lines than none.
  const glm::ivec2 corner = local.box.min;
  Mask& merged = Cut(lines, stroke, corner) ? lines.outlines : lines.details;
  for (const Point cell : middle) {
    const glm::ivec2 at = glm::ivec2(cell) + corner;
    if (merged.Contains(at.x, at.y)) merged(at.x, at.y) = 1;
  }
  Reconnect(lines, local, stroke, middle);
}

}  // namespace

void MergeThinBands(Mask& outlines, Mask& details, const Image& picture) {
  Mask lines = outlines;
  for (size_t i = 0; i < lines.cells.size(); ++i) lines.cells[i] |= details.cells[i];
  const Mask open = Map(picture, [](Pixel pixel) { return pixel.a == 255; });
  Mask between = open;
  for (size_t i = 0; i < between.cells.size(); ++i) between.cells[i] &= !lines.cells[i];
  const Field depth = DistanceTo(Map(between, [](uint8_t set) { return !set; }));
  for (const Blob& blob : BlobsBySize(between)) {
    float deepest = 0;
    for (const int cell : blob) deepest = std::max(deepest, depth.cells[cell]);
    if (deepest > kWidestBand || blob.size() < kElongation * deepest * deepest) continue;
    const Local local = AroundBlob(blob, lines, picture);
    if (local.box.LongerSide() < kShortestBand * std::max(picture.width, picture.height)) continue;
    if (IsDarkBand(local)) Merge({outlines, details}, local);
  }
}

}  // namespace baker
