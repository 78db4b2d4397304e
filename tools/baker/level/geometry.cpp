/*
 * Basic operations on polygons and open lines, shared by the code that places dots, lays out
 * pieces and describes levels. Polygons are stored without repeating their first vertex, so
 * operations that need the closing edge add it through Closed.
 */
#include "level/geometry.h"

#include <algorithm>
#include <span>

namespace baker {
namespace {

double DistanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from;
  // The ends coincide when Simplified passes in a whole closed outline; the distance is then to
  // that one point, and 0 / 0 is avoided.
  const double share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
  return glm::distance(point, from + along * std::clamp(share, 0.0, 1.0));
}

// Douglas-Peucker. Keeps the line's first vertex but not its last.
void KeepCorners(std::span<const Point> line, double tolerance, Polygon& kept) {
  const auto deviation = [&](Point point) { return DistanceToSegment(point, line.front(), line.back()); };
  const size_t farthest = std::ranges::max_element(line, {}, deviation) - line.begin();
  // The ends deviate by 0, so with a tolerance of 0 or more a split falls strictly between them
  // and both parts get shorter. Both parts hold the split vertex, but the first drops it as its
  // last.
  if (deviation(line[farthest]) <= tolerance) return kept.push_back(line.front());
  KeepCorners(line.first(farthest + 1), tolerance, kept);
  KeepCorners(line.subspan(farthest), tolerance, kept);
}

Polygon Closed(Polygon polygon) {
  polygon.push_back(polygon.front());
  return polygon;
}

}  // namespace

Box Bounds(const Polygon& polygon) {
  Box box;
  for (const Point point : polygon) box.Include(point);
  return box;
}

double Length(const Polygon& line) {
  double length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  return length;
}

Polygon Transformed(Polygon polygon, double scale, Point offset) {
  for (Point& point : polygon) point = point * scale + offset;
  return polygon;
}

Polygon Smoothed(const Polygon& polygon, int reach) {
  const int count = polygon.size();
  Polygon smooth(count, Point(0));
  for (int i = 0; i < count; ++i) {
    for (int offset = -reach; offset <= reach; ++offset) {
      // The weights form a triangle that sums to 1: for a reach of 3 they are 0, 1/9, 2/9, 3/9,
      // 2/9, 1/9, 0. The reach must be at least 1.
      const double weight = double(reach - std::abs(offset)) / (reach * reach);
      smooth[i] += polygon[(i + offset + count * reach) % count] * weight;
    }
  }
  return smooth;
}

Polygon Resampled(const Polygon& polygon, double step) {
  const Polygon line = Closed(polygon);
  Polygon even;
  double ahead = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const double length = glm::distance(line[i - 1], line[i]);
    for (; ahead < length; ahead += step) even.push_back(glm::mix(line[i - 1], line[i], ahead / length));
    // Carries the rest of a step over the corner: with a step of 10 and an edge of 25, vertices
    // fall at 0, 10 and 20, and the next lies 5 into the following edge.
    ahead -= length;
  }
  return even;
}

Polygon Simplified(const Polygon& polygon, double tolerance) {
  Polygon kept;
  KeepCorners(Closed(polygon), tolerance, kept);
  return kept;
}

void AddLine(cairo_t* canvas, const Polygon& line) {
  // Without this the first point would be joined to whatever path the canvas already holds.
  cairo_new_sub_path(canvas);
  for (const Point point : line) cairo_line_to(canvas, point.x, point.y);
}

}  // namespace baker
