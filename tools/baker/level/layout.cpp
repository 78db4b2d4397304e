#include "level/layout.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int kRows = kPieceCount / 2;
constexpr double kGap = 8;
constexpr double kRoomyRowHeight = 280;
constexpr double kWidestColumn = 440;  // Beside a slim picture the pieces still line up.

// The room between the sticker and the screen's left (side -1) or right (side 1) edge.
double FreeWidth(const Polygon& outline, double side, double y, double height) {
  double width = kWidestColumn;
  for (const Point point : outline) {
    if (std::abs(point.y - y) <= height / 2) width = std::min(width, kScreen.max.x - point.x * side);
  }
  return width;
}

}  // namespace

std::vector<Point> FindRestingPlaces(const Polygon& outline, Point pieceSize) {
  const Point room = pieceSize * kRestingScale + kGap;
  const double rowHeight = std::max(room.y, kRoomyRowHeight);
  const double firstRow = std::max(-rowHeight, kBackButtonMiddle.y + kBackButtonRadius + room.y / 2);
  if (firstRow + (kRows - 1) * rowHeight + (room.y + kGap) / 2 > kScreen.max.y) return {};

  std::vector<Point> places;
  for (int place = 0; place < kPieceCount; ++place) {
    const double side = place < kRows ? -1 : 1, y = firstRow + place % kRows * rowHeight;
    const double width = FreeWidth(outline, side, y, room.y + kGap);
    if (width < room.x + kGap) return {};
    places.push_back(glm::round(Point(side * (kScreen.max.x - width / 2), y)));
  }
  return places;
}

}  // namespace baker
