#pragma once

#include <cairo.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <vector>

namespace baker {

// In pixels, y down. Unless a comment says otherwise, measured from the middle of the picture.
using Point = glm::dvec2;
using Polygon = std::vector<Point>;

struct Box {
  static Box Around(Point middle, Point size) { return {middle - size / 2.0, middle + size / 2.0}; }

  void Include(Point point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  Point Size() const { return max - min; }
  Point Middle() const { return (min + max) / 2.0; }
  double LongerSide() const { return glm::max(Size().x, Size().y); }
  double DistanceTo(Point point) const { return glm::distance(point, glm::clamp(point, min, max)); }
  bool Contains(const Box& other) const { return DistanceTo(other.min) == 0 && DistanceTo(other.max) == 0; }
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }

  Point min{std::numeric_limits<double>::max()};
  Point max{std::numeric_limits<double>::lowest()};
};

Box Bounds(const Polygon& polygon);
double Length(const Polygon& line);

// Scales, then moves.
Polygon Transformed(Polygon polygon, double scale, Point offset = {});

// Rounds off wiggles shorter than about `reach` vertices.
Polygon Smoothed(const Polygon& polygon, int reach);

// The same shape with a vertex every `step` pixels.
Polygon Resampled(const Polygon& polygon, double step);

// Drops the vertices that change the shape by less than `tolerance`.
Polygon Simplified(const Polygon& polygon, double tolerance);

void AddLine(cairo_t* canvas, const Polygon& line);

}  // namespace baker
