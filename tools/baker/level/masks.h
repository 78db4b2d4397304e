#pragma once

#include <algorithm>

#include "level/geometry.h"
#include "picture/image.h"

namespace baker {

using Mask = Grid<uint8_t>;  // 0 is empty. Other values may tell regions apart.
using Field = Grid<float>;

template <typename Cell, typename Function>
auto Map(const Grid<Cell>& grid, Function function) {
  using Result = decltype(function(Cell{}));
  Grid<std::conditional_t<std::is_same_v<Result, bool>, uint8_t, Result>> result(grid.width, grid.height);
  std::ranges::transform(grid.cells, result.cells.begin(), function);
  return result;
}

template <typename Cell, typename Function>
void ForEachCell(const Grid<Cell>& grid, Function function) {
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) function(x, y);
  }
}

template <typename Cell>
Cell CellOrEmpty(const Grid<Cell>& grid, int x, int y) {
  return grid.Contains(x, y) ? grid(x, y) : Cell{};
}

template <typename Cell>
Point SizeOf(const Grid<Cell>& grid) {
  return {grid.width, grid.height};
}

// `box` is measured from the top left corner, and may reach outside the grid.
template <typename Cell>
Grid<Cell> Cropped(const Grid<Cell>& grid, const Box& box) {
  Grid<Cell> part(box.Size().x, box.Size().y);
  const glm::ivec2 corner = box.min;
  ForEachCell(part, [&](int x, int y) { part(x, y) = CellOrEmpty(grid, x + corner.x, y + corner.y); });
  return part;
}

template <typename Cell>
Grid<Cell> Padded(const Grid<Cell>& grid, double margin) {
  return Cropped(grid, {Point(-margin), SizeOf(grid) + margin});
}

// The box around the mask's cells, from the top left corner.
Box Bounds(const Mask& mask);

// Cells of one value that hang together by their sides, as indices into the grid.
using Blob = std::vector<int>;
std::vector<Blob> BlobsBySize(const Mask& mask);  // The largest first.

Mask WithHolesFilled(const Mask& mask);

// Runs clockwise around the topmost blob, along the sides of its cells; measured from the top left corner.
Polygon TraceEdge(const Mask& mask);

// How far each cell is from the nearest cell of the mask.
Field DistanceTo(const Mask& mask);
Mask Grown(const Mask& mask, float distance);
Mask Shrunk(const Mask& mask, float distance);

Field Blurred(const Field& field, float sigma);
Field Halved(const Field& field);
Field AlphaOf(const Image& image);

// The cells whose alpha is above `threshold`.
Mask ShapeOf(const Image& image, uint8_t threshold = 0);

}  // namespace baker
