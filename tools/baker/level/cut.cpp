#include "level/cut.h"

#include <array>
#include <utility>

#include "level/layout.h"

namespace baker {
namespace {

constexpr double kNeckBlend = 0.55 * Knob::kRadius;

// Joins two shapes, given as distances, with a rounded fillet.
double SmoothUnion(double first, double second) {
  const double closeness = std::max(0.0, 1 - std::abs(first - second) / kNeckBlend);
  return std::min(first, second) - closeness * closeness * kNeckBlend / 4;
}

// The other piece with which the blob shares the longest border, or its own if it touches none.
uint8_t BestNeighbour(const Mask& pieces, const Blob& blob) {
  const uint8_t own = pieces.cells[blob.front()];
  std::array<int, kPieceCount + 1> border{};
  for (const int cell : blob) {
    const int x = cell % pieces.width, y = cell / pieces.width;
    for (const int step : {-1, 1}) {
      ++border[CellOrEmpty(pieces, x + step, y)];
      ++border[CellOrEmpty(pieces, x, y + step)];
    }
  }
  border[0] = border[own] = 0;
  const auto longest = std::ranges::max_element(border);
  return *longest > 0 ? longest - border.begin() : own;
}

// A straight cut can leave a piece in several parts. All but the largest go to a piece that they touch.
bool GiveAwayIslands(Mask& pieces) {
  std::array<bool, kPieceCount + 1> hasMainland{};
  bool changed = false;
  for (const Blob& blob : BlobsBySize(pieces)) {
    const uint8_t own = pieces.cells[blob.front()];
    if (!std::exchange(hasMainland[own], true)) continue;
    const uint8_t heir = BestNeighbour(pieces, blob);
    for (const int cell : blob) pieces.cells[cell] = heir;
    changed |= heir != own;
  }
  return changed;
}

}  // namespace

void GiveAwayAllIslands(Mask& pieces) {
  for (int round = 0; round < kPieceCount; ++round) {
    if (!GiveAwayIslands(pieces)) break;
  }
}

void Knob::PaintOn(PieceMap& map) const {
  const int owner = map.PieceAt(foot - direction * kRadius / 2.0);
  const glm::ivec2 first = map.CellAt(Head() - 1.5 * kRadius), last = map.CellAt(Head() + 1.5 * kRadius);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Point point = map.MiddleOf(x, y);
      const double height = glm::dot(point - foot, direction);
      const bool inKnob = height > 0 && SmoothUnion(height, glm::distance(point, Head()) - kRadius) < 0;
      if (inKnob && CellOrEmpty(map.pieces, x, y)) map.pieces(x, y) = owner;
    }
  }
}

void Cut::PaintOn(PieceMap& map) const {
  ForEachCell(map.pieces, [&](int x, int y) {
    if (!map.pieces(x, y)) return;
    const Point point = map.MiddleOf(x, y);
    const int band = IntervalOf(bandEdges, point[bandAxis]);
    const auto& edges = edgesInBand[band];
    map.pieces(x, y) = 1 + band * (edges.size() + 1) + IntervalOf(edges, point[1 - bandAxis]);
  });
  GiveAwayAllIslands(map.pieces);
  for (const Knob& knob : knobs) knob.PaintOn(map);
  GiveAwayAllIslands(map.pieces);  // A knob can cut off the tip of a thin leg or tail.
}

int IntervalOf(const std::vector<double>& edges, double value) {
  return std::ranges::count_if(edges, [=](double edge) { return edge < value; });
}

}  // namespace baker
