/*
 * Looks for ways to cut a sticker into six pieces by trying random cuts on a coarse grid. Each
 * attempt draws a cut, paints it on a copy of the blank map, adds knobs and gets a score; plans
 * that score 0 are dropped and the rest are returned, best first. The random numbers are one
 * shared sequence, so the order of the calls affects the result.
 */
#include "level/cut_search.h"

#include <cmath>
#include <random>
#include <set>
#include <stdexcept>

#include "level/paint.h"
#include "level/seams.h"

namespace baker {
namespace {

constexpr double kCellSize = 6;
constexpr int kAttempts = 320;
constexpr double kJitter = 0.05;  // Of the length being divided.
constexpr int kSmallestPercent = 70;

// The coarse grid can misjudge a piece by this much.
constexpr double kSizeAllowance = 4 * kCellSize;
constexpr double kShareAllowance = 0.01;

// The weights of a cut's score.
constexpr double kPerScale = 5;
constexpr double kPerSmallestShare = 8;
constexpr double kPerKnob = 0.05;
constexpr double kPerInterlockedPiece = 0.2;
constexpr double kPerSliverPixel = -0.002;

class CutSearch {
 public:
  explicit CutSearch(const Sticker& sticker) : _outline(Resampled(sticker.outline, 2 * kCellSize)) {
    // An even number of cells puts the sticker's middle on a grid line, so edges at multiples of
    // kCellSize lie between cells. A width of 500 gives 83.3, rounded up to 84.
    const Point size = glm::ceil(sticker.ImageSize() / kCellSize / 2.0) * 2.0;
    const Image shape = Silhouette(Transformed(sticker.outline, 1 / kCellSize), size);
    _blank = {ShapeOf(shape, 127), kCellSize};
    ForEachCell(_blank.pieces, [&](int x, int y) {
      if (_blank.pieces(x, y)) _cells.push_back(_blank.MiddleOf(x, y));
    });
  }

  Cut RandomCut(int bandAxis, int bands) {
    Cut cut{bandAxis, Divide(_cells, bandAxis, bands)};
    std::vector<Polygon> cellsInBand(bands);
    for (const Point cell : _cells) cellsInBand[IntervalOf(cut.bandEdges, cell[bandAxis])].push_back(cell);
    // Two bands get three pieces each, three bands get two.
    for (const Polygon& cells : cellsInBand)
      cut.edgesInBand.push_back(Divide(cells, 1 - bandAxis, kPieceCount / bands));
    AlignNearbyEdges(cut);
    return cut;
  }

  // Completes the plan with its knobs and scale. A plan that cannot be used scores 0.
  double Score(PuzzlePlan& plan) const {
    PieceMap map = _blank;
    // The cut has no knobs yet, so this paints the straight cuts alone, from which the seams are
    // found.
    plan.cut.PaintOn(map);
    const auto seams = FindSeams(map);
    const double slivers = SliverLength(map, seams);
    // Kept from before the knobs, so that a knob's head still reads as the neighbour and not as
    // the owner.
    const PieceMap plain = map;
    plan.cut.knobs = AddKnobs(map, seams);
    GiveAwayAllIslands(map.pieces);

    const auto pieces = MeasurePieces(map);
    const double smallestShare = double(std::ranges::min(pieces, {}, &PieceMeasure::cells).cells) / _cells.size();
    // Stricter than CheckPieces by the allowance, as the grid's measure is only approximate.
    if (smallestShare < kSmallestPieceShare + kShareAllowance) return 0;
    plan.scale = LargestScale(pieces);
    if (plan.scale == 0) return 0;
    // Scale counts most. Scale 0.9, smallest share 0.12, 6 knobs, 6 interlocked pieces and 50
    // pixels of slivers give 4.5 + 0.96 + 0.3 + 1.2 - 0.1 = 6.86.
    return kPerScale * plan.scale + kPerSmallestShare * smallestShare + kPerKnob * plan.cut.knobs.size() +
           kPerInterlockedPiece * CountInterlocked(plain, plan.cut.knobs) + kPerSliverPixel * slivers;
  }

 private:
  // The standard distributions differ between libraries; this does not.
  double Random() { return double(_random()) / _random.max(); }

  // Edges on the grid's lines, somewhere between giving equal areas and giving equal lengths.
  std::vector<double> Divide(Polygon cells, int axis, int parts) {
    // An empty band still needs its parts - 1 edges, because Cut::PaintOn numbers pieces by their
    // count.
    if (cells.empty()) return std::vector<double>(parts - 1);
    const Box box = Bounds(cells);
    // Drawn once per call, so all edges of one division lean alike: 0 means equal areas, 1 equal
    // lengths.
    const double lean = Random();
    std::vector<double> edges;
    for (int part = 1; part < parts; ++part) {
      const auto quantile = cells.begin() + cells.size() * part / parts;
      // Reorders the cells, which is why they are taken by value. For 900 cells in 3 parts the
      // edges start from the cells ranked 300 and 600.
      std::ranges::nth_element(cells, quantile, {}, [=](const Point& cell) { return cell[axis]; });
      const double byLength = box.min[axis] + box.Size()[axis] * part / parts;
      const double edge = std::lerp((*quantile)[axis], byLength, lean) + (Random() - 0.5) * kJitter * box.Size()[axis];
      edges.push_back(std::round(edge / kCellSize) * kCellSize);
    }
    return edges;
  }

  // A seam that jogs by a few pixels from one band to the next looks like a mistake.
  static void AlignNearbyEdges(Cut& cut) {
    for (size_t band = 1; band < cut.edgesInBand.size(); ++band) {
      for (double& edge : cut.edgesInBand[band]) {
        for (const double earlier : cut.edgesInBand[band - 1]) {
          // Within 42 pixels the edge moves onto the earlier band's: 130 beside 100 becomes 100.
          // Later bands then compare with the moved edge.
          if (std::abs(edge - earlier) < 1.5 * Knob::kRadius) edge = earlier;
        }
      }
    }
  }

  static int CountInterlocked(const PieceMap& map, const std::vector<Knob>& knobs) {
    std::set<int> pieces;
    // A set, so a piece that several knobs join counts once.
    for (const Knob& knob : knobs) pieces.insert({map.PieceAt(knob.Head()), map.PieceAt(knob.foot - knob.direction)});
    return pieces.size();
  }

  double LargestScale(const std::array<PieceMeasure, kPieceCount>& pieces) const {
    Point largest(0);
    // Width and height may come from different pieces, so that each piece fits in each place.
    for (const PieceMeasure& piece : pieces) largest = glm::max(largest, piece.box.Size());
    // Goes down from full size, so the first scale with room is the largest. None down to 70 %
    // gives 0, which Score rejects.
    for (int percent = 100; percent >= kSmallestPercent; --percent) {
      const double scale = percent / 100.0;
      if (!FindRestingPlaces(Transformed(_outline, scale), (largest + kSizeAllowance) * scale).empty()) return scale;
    }
    return 0;
  }

  Polygon _outline;
  PieceMap _blank;
  Polygon _cells;
  // Keeps its default seed, so every search starts the same sequence and a sticker gets the same
  // plans on each run.
  std::mt19937 _random;
};

}  // namespace

std::vector<PuzzlePlan> PlanPuzzles(const Sticker& sticker) {
  CutSearch search(sticker);
  std::vector<std::pair<double, PuzzlePlan>> scored;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Four attempts in a row cover both axes with two and three bands, so each combination gets 80
    // of the 320.
    PuzzlePlan plan{search.RandomCut(attempt % 2, 2 + attempt / 2 % 2)};
    const double score = search.Score(plan);
    if (score > 0) scored.emplace_back(score, plan);
  }
  if (scored.empty()) throw std::runtime_error("no cut gives six pieces that fit around the picture");
  // Stable, so plans with equal scores stay in the order they were tried.
  std::ranges::stable_sort(scored, std::greater(), &std::pair<double, PuzzlePlan>::first);
  std::vector<PuzzlePlan> plans;
  for (auto& [score, plan] : scored) plans.push_back(std::move(plan));
  return plans;
}

}  // namespace baker
