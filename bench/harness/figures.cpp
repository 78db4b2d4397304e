/*
 * Collects figures with their targets while benchmarks run, then prints them as one table and
 * tells whether all were met.
 */
#include "figures.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

struct Figure {
  std::string what;
  double value;
  std::string_view bound;
  double target;
  std::string unit;
  bool isMet;
};

std::vector<Figure> figures;

}  // namespace

void ReportAtMost(std::string what, double value, double target, std::string unit) {
  // A NaN compares false, so it counts as short.
  figures.push_back({std::move(what), value, "at most", target, std::move(unit), value <= target});
}

void ReportAtLeast(std::string what, double value, double target, std::string unit) {
  figures.push_back({std::move(what), value, "at least", target, std::move(unit), value >= target});
}

bool PrintFigures() {
  fmt::print("\n");
  for (const auto& [what, value, bound, target, unit, isMet] : figures) {
    fmt::print("{:<56}{:>8.3g} {:<5}{:>10} {:<6.3g}{}\n", what, value, unit, bound, target, isMet ? "ok" : "SHORT");
  }
  return std::ranges::all_of(figures, &Figure::isMet);
}

double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  // Of 200 values, the 99th percentile is index 198. No values, or 100 percent, makes at() throw.
  return values.at(values.size() * percent / 100);
}
