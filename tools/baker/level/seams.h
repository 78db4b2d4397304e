#pragma once

#include <array>

#include "level/cut.h"
#include "level/layout.h"

namespace baker {

// The border between two pieces, as every knob that could stand on it, facing either way.
using Seam = std::vector<Knob>;
std::vector<Seam> FindSeams(const PieceMap& map);

// How much of the seams runs so close along the sticker's edge that it leaves a sliver, in pixels.
double SliverLength(const PieceMap& map, const std::vector<Seam>& seams);

// Puts a knob on each seam that has room for one, and paints it on the map.
std::vector<Knob> AddKnobs(PieceMap& map, const std::vector<Seam>& seams);

struct PieceMeasure {
  Box box;
  int cells = 0;
};
std::array<PieceMeasure, kPieceCount> MeasurePieces(const PieceMap& map);

}  // namespace baker
