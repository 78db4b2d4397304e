#pragma once

#include "level/masks.h"

namespace baker {

// Says for each cell of the sticker which piece it belongs to, counting from 1.
struct PieceMap {
  Point MiddleOf(int x, int y) const { return (Point(x, y) + 0.5 - SizeOf(pieces) / 2.0) * cellSize; }
  glm::ivec2 CellAt(Point point) const { return glm::floor(point / cellSize + SizeOf(pieces) / 2.0); }
  int PieceAt(Point point) const { return CellOrEmpty(pieces, CellAt(point).x, CellAt(point).y); }

  Mask pieces;
  double cellSize = 1;
};

struct Knob {
  static constexpr double kRadius = 28;
  static constexpr double kHeadDistance = 1.08 * kRadius;

  Point Head() const { return foot + direction * kHeadDistance; }
  void PaintOn(PieceMap& map) const;

  Point foot;       // On the seam.
  Point direction;  // From the owner into its neighbour.
};

// Straight cuts divide the sticker into bands, and each band into pieces.
struct Cut {
  // Numbers the map's cells by the straight cuts, then adds the knobs.
  void PaintOn(PieceMap& map) const;

  int bandAxis = 1;  // The coordinate that changes from band to band.
  std::vector<double> bandEdges;
  std::vector<std::vector<double>> edgesInBand;
  std::vector<Knob> knobs;
};

// A cut can leave a piece in several parts. All but the largest go to a piece that they touch.
void GiveAwayAllIslands(Mask& pieces);

// The number of the interval that `value` falls into.
int IntervalOf(const std::vector<double>& edges, double value);

}  // namespace baker
