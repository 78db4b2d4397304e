/*
 * Tests a finished level against the rules of play and throws at the first one broken. The
 * picture's outline comes first, then the dots, the puzzle pieces and the places where pieces
 * rest.
 */
#include <numeric>
#include <stdexcept>

#include "level/figures.h"
#include "level/layout.h"
#include "level/level.h"

namespace baker {
namespace {

constexpr float kRoundingError = 3 / 255.f;

void Require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

// The start value 0.0 makes the sum a double, which keeps precision over many float cells.
double Area(const Field& coverage) { return std::accumulate(coverage.cells.begin(), coverage.cells.end(), 0.0); }

// Ignores the odd faint pixel that smoothing leaves beside a sharp tip.
bool IsConnected(const Image& image) {
  // Largest first, so looking at the second blob is enough to judge all the rest. An empty image
  // has no blob and fails.
  const auto blobs = BlobsBySize(ShapeOf(image));
  return blobs.size() == 1 || (blobs.size() > 1 && blobs[1].size() <= 2);
}

void CheckOutline(const Image& sticker) {
  const Mask shape = ShapeOf(sticker);
  // Filling holes must change nothing, so a sticker with a hole, which would need a second line,
  // is refused.
  Require(IsConnected(sticker) && WithHolesFilled(shape).cells == shape.cells, "the outline is not one closed line");
}

void CheckDots(const std::vector<Point>& dots) {
  for (size_t i = 0; i < dots.size(); ++i) {
    Require(kScreen.Contains(Box::Around(dots[i], Point(2 * kDotRadius))), "a dot is off the screen");
    for (size_t j = 0; j < i; ++j) Require(glm::distance(dots[i], dots[j]) >= 2 * kDotRadius, "two dots overlap");
  }
}

void CheckPieces(const std::vector<Piece>& pieces, const Image& sticker) {
  Require(pieces.size() == kPieceCount, "there are not six pieces");
  Field uncovered = AlphaOf(sticker);
  const double wholeArea = Area(uncovered);
  for (const Piece& piece : pieces) {
    const Field coverage = AlphaOf(piece.sprite.image);
    Require(IsConnected(piece.sprite.image), "a piece is not connected");
    Require(Area(coverage) >= kSmallestPieceShare * wholeArea, "a piece is under 8 % of the picture");
    // The position runs from the sticker's middle to the piece's middle. For a sticker 400 wide, a
    // piece 100 wide and a position of 50, the corner is 50 + 150 = 200.
    const Point corner = piece.sprite.position + (SizeOf(sticker) - SizeOf(coverage)) / 2.0;
    // The sticker's rectangle as seen from the piece's corner, which gives the coverage the
    // sticker's size, cell for cell.
    const Field placed = Cropped(coverage, {-corner, SizeOf(sticker) - corner});
    ForEachCell(uncovered, [&](int x, int y) { uncovered(x, y) -= placed(x, y); });
  }
  // What is left is positive where there is a gap and negative where pieces overlap, hence the
  // absolute value.
  Require(std::ranges::all_of(uncovered.cells, [](float rest) { return std::abs(rest) <= kRoundingError; }),
          "the pieces do not cover the picture exactly");
}

Box Resting(const Piece& piece, Point place) { return Box::Around(place, SizeOf(piece.sprite.image) * kRestingScale); }

void CheckRestingPiece(const Level& level, const Piece& piece, const Point& place) {
  const Box box = Resting(piece, place);
  Require(kScreen.Contains(box), "a resting piece is off the screen");
  Require(box.DistanceTo(kBackButtonMiddle) >= kBackButtonRadius, "a resting piece touches the back button");
  // The outline's points alone would miss a box lying wholly inside the picture, so the bounds are
  // tested too.
  Require(std::ranges::all_of(level.outline, [&](Point point) { return box.DistanceTo(point) > 0; }) &&
              !Bounds(level.outline).Contains(box),
          "a resting piece touches the picture");
  for (const Piece& other : level.puzzle.pieces) {
    for (const Point& elsewhere : level.restingPlaces) {
      // Compares addresses, so both arguments must be references to the level's own elements, not
      // copies.
      if (&other == &piece || &elsewhere == &place) continue;
      Require(!box.Overlaps(Resting(other, elsewhere)), "two resting pieces overlap");
    }
  }
}

}  // namespace

void CheckLevel(const Level& level) {
  CheckOutline(level.colour);
  CheckSolidity(level.outline, level.figure);
  CheckDots(level.dots);
  CheckPieces(level.puzzle.pieces, level.colour);
  Require(level.restingPlaces.size() == kPieceCount, "the pieces have no room to rest");
  // Any piece may rest in any place, so all pairings are tried.
  for (const Piece& piece : level.puzzle.pieces) {
    for (const Point& place : level.restingPlaces) CheckRestingPiece(level, piece, place);
  }
}

}  // namespace baker
