#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace baker {

// Cairo's layout on a little-endian machine. The colours are multiplied by the alpha.
struct Pixel {
  uint8_t b = 0, g = 0, r = 0, a = 0;
};

// A rectangle of cells, row by row from the top.
template <typename Cell>
struct Grid {
  Grid() = default;
  Grid(int width, int height, Cell fill = {}) : width(width), height(height), cells(size_t(width) * height, fill) {}

  Cell& operator()(int x, int y) { return cells[size_t(y) * width + x]; }
  const Cell& operator()(int x, int y) const { return cells[size_t(y) * width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  int width = 0;
  int height = 0;
  std::vector<Cell> cells;
};

using Image = Grid<Pixel>;

struct IndexedImage {
  Grid<uint8_t> indices;
  std::vector<Pixel> palette;
};

// A Cairo context that draws into an image for as long as it lives.
class Canvas {
 public:
  explicit Canvas(Image& image);
  operator cairo_t*() const { return _context.get(); }

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

// Lays `image` over the canvas, with its top left corner at (x, y).
void Draw(cairo_t* canvas, const Image& image, double x = 0, double y = 0, double scale = 1);

std::string EncodePng(const Image& image);
std::string EncodePng(const IndexedImage& image);

}  // namespace baker
