#pragma once

#include "level/cut_search.h"
#include "level/paint.h"

namespace baker {

struct Piece {
  Sprite sprite;  // Positioned on its slot.
  Image shadow;
  Polygon collider;  // Both from the piece's middle.
  Polygon slotCollider;
};

struct Puzzle {
  std::vector<Piece> pieces;
  Image dark;
};

Puzzle CutPuzzle(const Image& colour, const PuzzlePlan& plan);

}  // namespace baker
