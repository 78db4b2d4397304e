/*
 * Packs images in rows, tallest first, at every width from 1024 to 2048 in steps of 32, and draws
 * the packing with the smallest area.
 */
#include "level/atlas.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int kGutter = 2;  // Keeps filtering from picking up a neighbour.
constexpr int kNarrowest = 1024;
constexpr int kWidest = 2048;
constexpr int kWidthStep = 32;

struct Shelves {
  std::map<const Image*, glm::ivec2> corners;
  glm::ivec2 size{0};
};

Shelves Shelve(const std::vector<const Image*>& parts, int width) {
  Shelves shelves;
  glm::ivec2 next(kGutter);
  for (const Image* part : parts) {
    // The height so far already includes the gutter. After a 100x50 part at (2, 2) the size is
    // (104, 54), so a new row starts at (2, 54).
    if (next.x + part->width + kGutter > width) next = {kGutter, shelves.size.y};
    shelves.corners[part] = next;
    shelves.size = glm::max(shelves.size, next + glm::ivec2(part->width, part->height) + kGutter);
    next.x += part->width + kGutter;
  }
  return shelves;
}

}  // namespace

Atlas::Atlas(std::vector<const Image*> parts) {
  std::ranges::stable_sort(parts, std::greater(), &Image::height);
  std::vector<Shelves> options;
  for (int width = kNarrowest; width <= kWidest; width += kWidthStep) options.push_back(Shelve(parts, width));
  // Compares the space really used, not the width tried. Of equal areas the first wins, which is
  // the narrowest try.
  const Shelves best = std::ranges::min(options, {}, [](const Shelves& one) { return one.size.x * one.size.y; });

  corners = best.corners;
  image = Image(best.size.x, best.size.y);
  const Canvas canvas(image);
  for (const auto& [part, corner] : corners) Draw(canvas, *part, corner.x, corner.y);
}

}  // namespace baker
