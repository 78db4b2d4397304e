#pragma once

#include "level/paint.h"

namespace baker {

// The outline's vertices that carry a dot, clockwise from the top. Gives fewer than `wanted` if they would crowd.
std::vector<int> PlaceDots(const Polygon& outline, int wanted);

// One dash from each dot to the next. The last also runs on to the first dot.
std::vector<Sprite> DrawDashes(const Polygon& outline, const std::vector<int>& dots, Rgb colour);

}  // namespace baker
