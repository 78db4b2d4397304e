#pragma once

#include <cstdio>
#include <string>

#include "level/masks.h"

namespace baker {

// printf's formatting, for a line of a report or a complaint.
template <typename... Values>
std::string Formatted(const char* format, Values... values) {
  char text[240];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// How far a level's outline shows its figure's own shape. Solidity is an area over the area of its convex hull: a
// blob scores near 1, a figure with legs, arms and tails far less.
double Solidity(const Polygon& outline);
// The figure's own holes are counted as filled, for one closed line of dots cannot show them.
double Solidity(const Mask& figure);

// A child guesses the figure from its outline, so the outline may be no more solid than the figure by this much.
constexpr double kMostExtraSolidity = 0.10;
// Throws if the outline fills the figure in.
void CheckSolidity(const Polygon& outline, const Mask& figure);

// The outline filled in, scaled to fill a square of `side` pixels keeping its aspect, and centred in it.
Field BoxedShape(const Polygon& outline, int side = 160);
// Intersection over union of two such shapes: 1 when they are one shape.
double Overlap(const Field& first, const Field& second);

struct NamedOutline {
  std::string name;
  Polygon outline;
};
// Two outlines of a pack that overlap by more than this, once scaled into one box, cannot be told apart at a glance.
constexpr double kMostOverlap = 0.90;
// Throws, naming the first pair of outlines that overlap too much.
void CheckDistinct(const std::vector<NamedOutline>& outlines);

}  // namespace baker
