/*
 * Splits grids of cells into blobs, fills holes, traces edges, measures distances and blurs.
 * Distances and blurs treat the columns first and the rows second, since both can be worked out
 * along one axis at a time. Growing and shrinking are thresholds on the distances, while hole
 * filling and blob finding share one flood fill.
 */
#include "level/masks.h"

#include <cmath>
#include <functional>
#include <utility>

namespace baker {
namespace {

Mask Inverted(const Mask& mask) { return Map(mask, std::logical_not<uint8_t>()); }

Field Transposed(const Field& field) {
  Field turned(field.height, field.width);
  ForEachCell(field, [&](int x, int y) { turned(y, x) = field(x, y); });
  return turned;
}

// Empties the blob's cells as it collects them.
Blob TakeBlob(Mask& mask, int seed) {
  // The seed must not be empty, as 0 would also match the cells outside the grid. The blob doubles
  // as the queue of cells still to be visited, and a cell is cleared as it joins, so that it can't
  // join twice.
  const uint8_t value = std::exchange(mask.cells[seed], 0);
  Blob blob{seed};
  for (size_t i = 0; i < blob.size(); ++i) {
    const int x = blob[i] % mask.width, y = blob[i] / mask.width;
    for (const auto& [nextX, nextY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (CellOrEmpty(mask, nextX, nextY) != value) continue;
      mask(nextX, nextY) = 0;
      blob.push_back(nextY * mask.width + nextX);
    }
  }
  return blob;
}

Field VerticalDistanceTo(const Mask& mask) {
  // Longer than any distance within the grid. If the mask is empty, every cell ends up with this
  // value.
  const float far = mask.width + mask.height;
  Field field = Map(mask, [&](uint8_t set) { return set ? 0 : far; });
  auto& cells = field.cells;
  for (size_t i = mask.width; i < cells.size(); ++i) cells[i] = std::min(cells[i], cells[i - mask.width] + 1);
  for (size_t i = cells.size() - mask.width; i-- > 0;) cells[i] = std::min(cells[i], cells[i + mask.width] + 1);
  return field;
}

// Turns a row of vertical distances into true ones: the lower envelope of one parabola for each cell.
void SpreadAlongRow(float* row, int width) {
  struct Parabola {
    double x, height, lowestFrom;
  };
  std::vector<Parabola> envelope;
  for (int x = 0; x < width; ++x) {
    Parabola next{double(x), row[x] * row[x], -1};
    for (; !envelope.empty(); envelope.pop_back()) {
      const Parabola& last = envelope.back();
      // Where the two parabolas cross. If that is not to the right of where the last one takes
      // over, the last one is nowhere the lowest and goes: row values 3 and 0 cross at ((0 - 9) /
      // 1 + 1 + 0) / 2 = -4, which is before -1.
      next.lowestFrom = ((next.height - last.height) / (next.x - last.x) + next.x + last.x) / 2;
      if (next.lowestFrom > last.lowestFrom) break;
    }
    envelope.push_back(next);
  }
  for (int x = width - 1; x >= 0; --x) {
    while (envelope.size() > 1 && envelope.back().lowestFrom > x) envelope.pop_back();
    row[x] = std::sqrt((x - envelope.back().x) * (x - envelope.back().x) + envelope.back().height);
  }
}

Field BlurredVertically(const Field& field, float sigma) {
  const int reach = std::ceil(3 * sigma), count = field.cells.size();
  Field sum(field.width, field.height);
  float totalWeight = 0;
  for (int rows = -reach; rows <= reach; ++rows) {
    const float weight = std::exp(-rows * rows / (2 * sigma * sigma));
    const int shift = rows * field.width;
    // Rows off the grid add nothing, yet their weights count in the total, so values fade towards
    // the border.
    for (int i = std::max(0, -shift); i < std::min(count, count - shift); ++i) {
      sum.cells[i] += weight * field.cells[i + shift];
    }
    totalWeight += weight;
  }
  return Map(sum, [&](float value) { return value / totalWeight; });
}

}  // namespace

Box Bounds(const Mask& mask) {
  Box box;
  ForEachCell(mask, [&](int x, int y) {
    if (mask(x, y)) box.Include({x, y});
  });
  return {box.min, box.max + 1.0};
}

std::vector<Blob> BlobsBySize(const Mask& mask) {
  Mask rest = mask;
  std::vector<Blob> blobs;
  for (size_t i = 0; i < rest.cells.size(); ++i) {
    if (rest.cells[i]) blobs.push_back(TakeBlob(rest, i));
  }
  std::ranges::stable_sort(blobs, std::greater(), &Blob::size);
  return blobs;
}

Mask WithHolesFilled(const Mask& mask) {
  // The added ring joins the background around the shape and makes cell 0 a sure seed. Whatever
  // the fill can't reach from there is shape or hole.
  Mask gaps = Inverted(Padded(mask, 1));
  Mask filled(gaps.width, gaps.height, 1);
  for (const int outside : TakeBlob(gaps, 0)) filled.cells[outside] = 0;
  return Padded(filled, -1);
}

Polygon TraceEdge(const Mask& mask) {
  // Needs a set cell. The first in reading order has none above it or to its left, so the trace
  // passes its top left corner just once, which ends the loop.
  const int first = std::ranges::find_if(mask.cells, std::identity()) - mask.cells.begin();
  const Point start(first % mask.width, first / mask.width);
  const auto isSet = [&](Point point) { return CellOrEmpty(mask, std::floor(point.x), std::floor(point.y)); };
  Polygon edge;
  Point corner = start, heading(1, 0);
  do {
    edge.push_back(corner);
    corner += heading;
    const Point right(-heading.y, heading.x);
    // Set cells stay on the right hand. Turning right is tried first, so the edge never crosses to
    // a cell that touches only at a corner.
    if (!isSet(corner + (heading + right) / 2.0)) {
      heading = right;
    } else if (isSet(corner + (heading - right) / 2.0)) {
      heading = -right;
    }
  } while (corner != start);
  return edge;
}

Field DistanceTo(const Mask& mask) {
  Field field = VerticalDistanceTo(mask);
  for (int y = 0; y < field.height; ++y) SpreadAlongRow(&field(0, y), field.width);
  return field;
}

Mask Grown(const Mask& mask, float distance) {
  return Map(DistanceTo(mask), [=](float away) { return away <= distance; });
}

// Only empty cells inside the grid eat into the shape: where it touches the border, it keeps its
// cells unless the mask is padded first.
Mask Shrunk(const Mask& mask, float distance) { return Inverted(Grown(Inverted(mask), distance)); }

Field Blurred(const Field& field, float sigma) {
  return Transposed(BlurredVertically(Transposed(BlurredVertically(field, sigma)), sigma));
}

Field Halved(const Field& field) {
  Field half(field.width / 2, field.height / 2);
  // Both sides must be even, or the last column or row would have no cell to go to.
  ForEachCell(field, [&](int x, int y) { half(x / 2, y / 2) += field(x, y) / 4; });
  return half;
}

Field AlphaOf(const Image& image) {
  return Map(image, [](Pixel pixel) { return pixel.a / 255.f; });
}

Mask ShapeOf(const Image& image, uint8_t threshold) {
  return Map(image, [=](Pixel pixel) { return pixel.a > threshold; });
}

}  // namespace baker
