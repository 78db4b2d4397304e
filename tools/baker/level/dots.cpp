/*
 * Spreads a level's dots along its outline and draws the dashed strokes between them. PlaceDots
 * has BestChain settle one chain from each of several starting offsets and takes the cheapest,
 * then tries again with one dot fewer while that chain is crowded. The vertex indices it returns
 * go to DrawDashes, which cuts the outline at them and relies on their order along it.
 */
#include "level/dots.h"

#include <cmath>
#include <span>

#include "level/layout.h"

namespace baker {
namespace {

constexpr int kFewestDots = 6;
constexpr double kClosestDots = 2 * kDotRadius + 2;  // Leaves room for rounding to whole pixels.
constexpr int kCornerReach = 11;                     // In vertices.
constexpr double kCornerReward = 0.55;
constexpr int kStartingPositions = 16;
constexpr int kSweeps = 12;

constexpr double kDashWidth = 12;
constexpr double kDashRim = 3.5;
constexpr double kDashPeriod = 40;
constexpr double kDashInkShare = 0.42;

// Wraps at both ends: with 1200 vertices, index -11 reads vertex 1189. An index may lie below zero
// by at most one whole outline.
Point Vertex(const Polygon& outline, int index) { return outline[(index + outline.size()) % outline.size()]; }

// Slides evenly spread dots along the outline, towards corners and away from each other.
class DotChain {
 public:
  DotChain(const Polygon& outline, int count, double phase)
      : _outline(&outline), _spacing(double(outline.size()) / count) {
    for (int i = 0; i < count; ++i) _dots.push_back((i + phase) * _spacing);
    // The dots must all be in place before the first slide, as a dot's cost depends on the others.
    // They then move in turn, each seeing where the rest now are.
    for (int move = 0; move < kSweeps * count; ++move) Slide(move % count);
  }

  bool IsCrowded() const { return Sum(&DotChain::Crowding) > 0; }
  double Cost() const { return Sum(&DotChain::CostOf); }
  const std::vector<int>& Dots() const { return _dots; }

 private:
  double Sum(double (DotChain::*measure)(size_t) const) const {
    double sum = 0;
    for (size_t dot = 0; dot < _dots.size(); ++dot) sum += (this->*measure)(dot);
    return sum;
  }

  void Slide(size_t dot) {
    const int count = _outline->size(), start = _dots[dot], reach = _spacing / 3;
    std::pair best(CostOf(dot), start);
    for (int step = -reach; step <= reach; ++step) {
      // CostOf reads the dot's place from _dots, so each candidate is written there and the best
      // is put back after the loop.
      _dots[dot] = (start + step + count) % count;
      best = std::min(best, {CostOf(dot), _dots[dot]});
    }
    _dots[dot] = best.second;
  }

  double CostOf(size_t dot) const {
    // Between evenly spaced neighbours, a slide by a third of the spacing costs 2/9, about 0.22. A
    // right-angle corner earns 0.55 * 0.71, about 0.39, so it still draws the dot in.
    return Unevenness(dot) + Unevenness(dot + _dots.size() - 1) + Crowding(dot) - kCornerReward * Turn(_dots[dot]);
  }

  double Unevenness(size_t dot) const {
    const int count = _outline->size();
    // Counted forwards round the outline, so a dot that passed its neighbour would see a gap of
    // nearly the whole outline, at a huge cost. With a spacing of 100, gaps of 50 and 150 both
    // cost 0.25.
    const int gap = (_dots[(dot + 1) % _dots.size()] - _dots[dot % _dots.size()] + count) % count;
    return std::pow(gap / _spacing - 1, 2);
  }

  double Crowding(size_t dot) const {
    double overlap = 0;
    for (size_t other = 0; other < _dots.size(); ++other) {
      const double distance = glm::distance((*_outline)[_dots[dot]], (*_outline)[_dots[other]]);
      if (other != dot) overlap += std::max(0.0, kClosestDots - distance);
    }
    return overlap;
  }

  // The sine of half the angle by which the outline turns.
  double Turn(int index) const {
    const Point here = Vertex(*_outline, index);
    const Point in = glm::normalize(here - Vertex(*_outline, index - kCornerReach));
    return glm::distance(in, glm::normalize(Vertex(*_outline, index + kCornerReach) - here)) / 2;
  }

  const Polygon* _outline;
  double _spacing;
  std::vector<int> _dots;
};

DotChain BestChain(const Polygon& outline, int count) {
  std::vector<DotChain> chains;
  for (double start = 0; start < kStartingPositions; ++start) {
    chains.emplace_back(outline, count, start / kStartingPositions);
  }
  // An uncrowded chain beats a crowded one whatever their costs, as false sorts before true.
  return std::ranges::min(chains, {}, [](const DotChain& chain) { return std::pair(chain.IsCrowded(), chain.Cost()); });
}

Polygon Stretch(const Polygon& outline, int from, int to) {
  Polygon line{outline[from]};
  while (from != to) line.push_back(outline[from = (from + 1) % outline.size()]);
  return line;
}

// Fits a whole number of strokes between the two dots, with a gap at either end.
void StrokeDashed(cairo_t* canvas, const Polygon& line, double width) {
  // A line of 250 gets round(6.25) = 6 periods of 41.7. The dash offset starts it in the middle of
  // a gap, so it also ends in one. A line too short for one period still gets one, which avoids a
  // division by zero.
  const double period = Length(line) / std::max(1.0, std::round(Length(line) / kDashPeriod));
  const double pattern[] = {period * kDashInkShare, period * (1 - kDashInkShare)};
  cairo_set_dash(canvas, pattern, 2, period - pattern[1] / 2);
  cairo_set_line_width(canvas, width);
  cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
  AddLine(canvas, line);
  cairo_stroke(canvas);
}

Sprite DrawDash(std::span<const Polygon> lines, Rgb colour) {
  Box box;
  for (const Polygon& line : lines) {
    for (const Point point : line) box.Include(point);
  }
  box = EvenBox({box.min - kDashWidth, box.max + kDashWidth});
  Sprite dash{Image(box.Size().x, box.Size().y), box.Middle()};
  const Canvas canvas(dash.image);
  cairo_translate(canvas, -box.min.x, -box.min.y);
  // White goes under all the lines before any colour, so where two lines meet, the rim of one
  // cannot cover the ink of the other.
  for (const auto& [ink, width] : {std::pair{kWhite, kDashWidth + 2 * kDashRim}, {colour, kDashWidth}}) {
    SetColour(canvas, ink);
    for (const Polygon& line : lines) StrokeDashed(canvas, line, width);
  }
  return dash;
}

}  // namespace

std::vector<int> PlaceDots(const Polygon& outline, int wanted) {
  const DotChain chain = BestChain(outline, wanted);
  if (chain.IsCrowded() && wanted > kFewestDots) return PlaceDots(outline, wanted - 1);
  std::vector<int> dots = chain.Dots();
  // Slides can carry a dot past vertex 0, so the indices are sorted again. The rotation then puts
  // the topmost dot first and keeps the order round the outline.
  std::ranges::sort(dots);
  std::ranges::rotate(dots, std::ranges::min_element(dots, {}, [&](int dot) { return outline[dot].y; }));
  return dots;
}

std::vector<Sprite> DrawDashes(const Polygon& outline, const std::vector<int>& dots, Rgb colour) {
  std::vector<Polygon> lines;
  for (size_t i = 0; i < dots.size(); ++i) lines.push_back(Stretch(outline, dots[i], dots[(i + 1) % dots.size()]));
  std::vector<Sprite> dashes;
  // Eight dots give eight lines but seven sprites: six with one line each, and a last one with
  // two.
  for (size_t i = 0; i + 2 < lines.size(); ++i) dashes.push_back(DrawDash({&lines[i], 1}, colour));
  dashes.push_back(DrawDash(std::span<const Polygon>(lines).last(2), colour));
  return dashes;
}

}  // namespace baker
