#pragma once

#include "level/geometry.h"

namespace baker {

// The narrowest screen, 4:3, and what else lies on it.
const Box kScreen = Box::Around({0, 0}, {1440, 1080});
const Point kBackButtonMiddle = kScreen.min + 105.0;
constexpr double kBackButtonRadius = 75;

constexpr int kPixelsPerUnit = 135;
constexpr double kDotRadius = 62;
constexpr int kPieceCount = 6;
constexpr double kSmallestPieceShare = 0.08;
constexpr double kRestingScale = 0.9;

// Three places on either side of the sticker, each with room for a piece of `pieceSize`; none if they do not fit.
std::vector<Point> FindRestingPlaces(const Polygon& outline, Point pieceSize);

}  // namespace baker
