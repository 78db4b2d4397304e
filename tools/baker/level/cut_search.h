#pragma once

#include "level/cut.h"
#include "level/sticker.h"

namespace baker {

struct PuzzlePlan {
  Cut cut;           // For the sticker at the size it was given.
  double scale = 1;  // By which sticker and cut must shrink for the pieces to fit around the picture.
};

// Tries many cuts on a coarse grid, and gives those that can be used, the best pieces and the largest picture first.
// Throws if none can.
std::vector<PuzzlePlan> PlanPuzzles(const Sticker& sticker);

}  // namespace baker
