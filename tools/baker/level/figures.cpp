/*
 * Measures whether an outline still tells a child what its figure is, and whether the outlines of
 * a pack differ enough. CheckSolidity compares areas with those of convex hulls, for the outline
 * as a polygon and for the figure as a grid of cells. CheckDistinct brings each outline to one
 * common box and compares them pair by pair. Both checks report by throwing.
 */
#include "level/figures.h"

#include <algorithm>
#include <stdexcept>

#include "level/paint.h"

namespace baker {
namespace {

double Cross(Point origin, Point first, Point second) {
  const Point a = first - origin, b = second - origin;
  return a.x * b.y - a.y * b.x;
}

double Area(const Polygon& polygon) {
  double twice = 0;
  // Sums signed triangles from the origin; their sign depends on the polygon's direction, which
  // the absolute value below removes.
  for (size_t i = 0; i < polygon.size(); ++i) twice += Cross({}, polygon[i], polygon[(i + 1) % polygon.size()]);
  return std::abs(twice) / 2;
}

// Andrew's monotone chain: one half of the hull, then the other.
Polygon ConvexHull(Polygon points) {
  std::ranges::sort(points, [](Point a, Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
  Polygon hull;
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass must not pop corners that the first one found, so it counts from here.
    const size_t start = hull.size();
    for (const Point point : points) {
      while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    // The last point of this half is the first of the other. Each pass pops one, so the hull needs
    // at least one point to start from.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// The outer corners of the first and last cell of each row are all that the hull needs.
Polygon RowEnds(const Mask& mask) {
  Polygon ends;
  for (int y = 0; y < mask.height; ++y) {
    const uint8_t* row = &mask.cells[y * mask.width];
    const auto first = std::find_if(row, row + mask.width, std::identity());
    if (first == row + mask.width) continue;
    const int last =
        mask.width - 1 -
        (std::find_if(std::reverse_iterator(row + mask.width), std::reverse_iterator(row), std::identity()) -
         std::reverse_iterator(row + mask.width));
    // Cells 2 to 4 of row 0 give x 2 and 5, y 0 and 1: an area of 3, equal to the cell count. Cell
    // centres would make the hull too small for the ratio.
    for (const double x : {double(first - row), last + 1.0}) ends.insert(ends.end(), {{x, y + 0.0}, {x, y + 1.0}});
  }
  return ends;
}

}  // namespace

double Solidity(const Polygon& outline) { return Area(outline) / Area(ConvexHull(outline)); }

double Solidity(const Mask& figure) {
  const Mask filled = WithHolesFilled(figure);
  return std::ranges::count_if(filled.cells, std::identity()) / Area(ConvexHull(RowEnds(filled)));
}

void CheckSolidity(const Polygon& outline, const Mask& figure) {
  const double outlineSolidity = Solidity(outline), figureSolidity = Solidity(figure);
  // Works one way: 0.82 against a figure's 0.70 throws, while an outline less solid than its
  // figure passes.
  if (outlineSolidity - figureSolidity > kMostExtraSolidity) {
    throw std::runtime_error(Formatted("the outline fills the figure in: its solidity is %.3f, the figure's %.3f",
                                       outlineSolidity, figureSolidity));
  }
}

Field BoxedShape(const Polygon& outline, int side) {
  const Box bounds = Bounds(outline);
  // An outline of 720 by 360 is scaled by 160 / 720 and becomes 160 by 80. The offset is scaled
  // too, because Transformed moves after scaling.
  const double scale = side / bounds.LongerSide();
  return AlphaOf(Silhouette(Transformed(outline, scale, -bounds.Middle() * scale), Point(side)));
}

double Overlap(const Field& first, const Field& second) {
  double both = 0, either = 0;
  // Both fields must have the same size, as cells are compared by index. Partly covered cells
  // count by their share: 0.5 and 1 add 0.5 to one sum and 1 to the other.
  for (size_t i = 0; i < first.cells.size(); ++i) {
    both += std::min(first.cells[i], second.cells[i]);
    either += std::max(first.cells[i], second.cells[i]);
  }
  return either > 0 ? both / either : 1;
}

void CheckDistinct(const std::vector<NamedOutline>& outlines) {
  std::vector<Field> shapes;
  for (const NamedOutline& named : outlines) shapes.push_back(BoxedShape(named.outline));
  for (size_t i = 0; i < shapes.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const double overlap = Overlap(shapes[i], shapes[j]);
      if (overlap <= kMostOverlap) continue;
      throw std::runtime_error(Formatted("the outlines of %s and %s overlap by %.3f and cannot be told apart",
                                         outlines[j].name.c_str(), outlines[i].name.c_str(), overlap));
    }
  }
}

}  // namespace baker
