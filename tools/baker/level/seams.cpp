/*
 * Finds where pieces meet and puts at most one knob on each such seam. Every cell side on a seam
 * is a candidate spot, once for each direction. The planner drops spots without room, takes the
 * cheapest of the rest and paints it on the map at once, so earlier knobs limit later ones and the
 * order of the seams matters.
 */
#include "level/seams.h"

#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace baker {
namespace {

constexpr double kThinnestWall = 17;
constexpr double kSliverWidth = 26;
const Point kComfortablePieceSize(400, 310);

// What speaks against a knob, measured against making its piece one comfortable size larger.
constexpr double kCostPerPixelOffCentre = 0.004;
// One earlier knob weighs as much as a foot 30 further from the middle: 0.12 / 0.004.
constexpr double kCostPerEarlierKnob = 0.12;

Point Across(Point direction) { return {-direction.y, direction.x}; }
int OwnerOf(const PieceMap& map, const Knob& knob) { return map.PieceAt(knob.foot - knob.direction); }

// The knob needs a firm foot in its own piece and a whole socket in its neighbour.
bool HasRoom(const PieceMap& map, const Knob& knob) {
  constexpr double kReach = Knob::kRadius + kThinnestWall;
  const int owner = OwnerOf(map, knob), neighbour = map.PieceAt(knob.foot + knob.direction);
  if (owner == neighbour) return false;
  // At three spots along the foot, the neighbour must lie just ahead and the owner just behind,
  // and still the owner at a wall's depth. This rejects seams that bend or end near the knob.
  for (const double side : {-0.8 * kReach, 0.0, 0.8 * kReach}) {
    const Point onSeam = knob.foot + Across(knob.direction) * side;
    if (map.PieceAt(onSeam + knob.direction) != neighbour) return false;
    if (map.PieceAt(onSeam - knob.direction) != owner) return false;
    if (map.PieceAt(onSeam - knob.direction * kThinnestWall) != owner) return false;
  }
  // Covers 112.5 degrees to either side of the knob's direction, and leaves out the part that
  // faces the foot.
  for (int step = -5; step <= 5; ++step) {
    const double angle = step * std::numbers::pi / 8;
    const Point outwards = knob.direction * std::cos(angle) + Across(knob.direction) * std::sin(angle);
    if (map.PieceAt(knob.Head() + outwards * kReach) != neighbour) return false;
  }
  return true;
}

class KnobPlanner {
 public:
  explicit KnobPlanner(PieceMap& map) : _map(map), _pieces(MeasurePieces(map)) {}

  std::optional<Knob> AddTo(Seam seam) {
    Point middle(0);
    // Taken before the unfit spots are erased, so that it is the middle of the whole seam.
    for (const Knob& knob : seam) middle += knob.foot / double(seam.size());
    std::erase_if(seam, [&](const Knob& knob) { return !HasRoom(_map, knob); });
    if (seam.empty()) return std::nullopt;
    const Knob best = std::ranges::min(seam, {}, [&](const Knob& knob) { return Cost(knob, middle); });
    // The box and the count are updated before painting, while the map still shows the owner as it
    // was when the knob was chosen.
    _pieces[IndexOf(best)].box = BoxWith(best);
    ++_knobCounts[IndexOf(best)];
    best.PaintOn(_map);
    return best;
  }

 private:
  int IndexOf(const Knob& knob) const { return OwnerOf(_map, knob) - 1; }

  // Works on a copy, so that Cost can try a knob without changing the piece.
  Box BoxWith(const Knob& knob) const {
    Box box = _pieces[IndexOf(knob)].box;
    box.Include(knob.Head() + knob.direction * Knob::kRadius);
    return box;
  }

  double Cost(const Knob& knob, Point seamMiddle) const {
    // Only the worse side counts. A box of 400 by 310 costs 1; a foot 50 off the middle adds 0.2
    // and one earlier knob 0.12, in all 1.32.
    const Point size = BoxWith(knob).Size() / kComfortablePieceSize;
    return std::max(size.x, size.y) + kCostPerPixelOffCentre * glm::distance(knob.foot, seamMiddle) +
           kCostPerEarlierKnob * _knobCounts[IndexOf(knob)];
  }

  PieceMap& _map;
  std::array<PieceMeasure, kPieceCount> _pieces;
  std::array<int, kPieceCount> _knobCounts{};
};

}  // namespace

std::vector<Seam> FindSeams(const PieceMap& map) {
  std::map<std::pair<int, int>, Seam> byPieces;
  ForEachCell(map.pieces, [&](int x, int y) {
    // Looking only right and down meets each shared side once.
    for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
      const int here = map.pieces(x, y), next = CellOrEmpty(map.pieces, x + step.x, y + step.y);
      if (!here || !next || here == next) continue;
      const Point foot = map.MiddleOf(x, y) + Point(step) * map.cellSize / 2.0;
      // The smaller number comes first in the key, so both orders of two pieces share a seam. Both
      // directions go in, so either piece may get the knob.
      for (const int way : {-1, 1}) byPieces[std::minmax(here, next)].push_back({foot, step * way});
    }
  });
  std::vector<Seam> seams;
  for (auto& [pieces, seam] : byPieces) seams.push_back(std::move(seam));
  return seams;
}

double SliverLength(const PieceMap& map, const std::vector<Seam>& seams) {
  // No piece lies this far beyond the side, so the piece in that direction is thin here. A side
  // that is thin in both directions counts twice.
  const auto isSliver = [&](const Knob& spot) { return !map.PieceAt(spot.foot + spot.direction * kSliverWidth); };
  double length = 0;
  for (const Seam& seam : seams) length += std::ranges::count_if(seam, isSliver) * map.cellSize;
  return length;
}

std::vector<Knob> AddKnobs(PieceMap& map, const std::vector<Seam>& seams) {
  KnobPlanner planner(map);
  std::vector<Knob> knobs;
  for (const Seam& seam : seams) {
    if (const auto knob = planner.AddTo(seam)) knobs.push_back(*knob);
  }
  return knobs;
}

std::array<PieceMeasure, kPieceCount> MeasurePieces(const PieceMap& map) {
  std::array<PieceMeasure, kPieceCount> pieces;
  ForEachCell(map.pieces, [&](int x, int y) {
    if (!map.pieces(x, y)) return;
    // Numbers on the map must run from 1 to kPieceCount; piece 1 is at index 0.
    PieceMeasure& piece = pieces[map.pieces(x, y) - 1];
    piece.box.Include(map.MiddleOf(x, y));
    ++piece.cells;
  });
  return pieces;
}

}  // namespace baker
