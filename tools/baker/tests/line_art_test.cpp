#include "level/line_art.h"

#include <gmock/gmock.h>

namespace baker {
namespace {

constexpr int kPaper = 200;
constexpr Pixel kSkin{0xbd, 0xbd, 0xbd, 255};
constexpr Pixel kFold{0x88, 0x88, 0x88, 255};

// A light square with a darker vertical band of `bandWidth` pixels of the paper down its middle, drawn as a page of a
// colouring book; counts the lines that a row across the band meets.
int LinesAcrossBand(int bandWidth) {
  const int size = kPaper * LineArt::kZoom, band = bandWidth * LineArt::kZoom;
  Image picture(size, size);
  ForEachCell(picture, [&](int x, int y) {
    const bool inSquare = x >= size / 10 && x < size * 9 / 10 && y >= size / 10 && y < size * 9 / 10;
    const bool inBand = std::abs(x - size / 2) < band / 2 && y >= size / 5 && y < size * 4 / 5;
    if (inSquare) picture(x, y) = inBand ? kFold : kSkin;
  });
  Image paper = Filled(Field(kPaper, kPaper, 1), kWhite);
  const LineArt lines(picture);
  lines.DrawDetails(paper, 3);
  lines.DrawOutlines(paper, 5);
  int crossings = 0;
  bool inLine = false;
  for (int x = kPaper / 4; x < kPaper * 3 / 4; ++x) {
    const bool inked = Brightness(paper(x, kPaper / 2)) < 0.9f;
    crossings += inked && !inLine;
    inLine = inked;
  }
  return crossings;
}

TEST(LineArt, DrawsAThinDarkBandAsOneLine) {
  const struct {
    const char* band;
    int width, lines;
  } cases[] = {
      {"a thin fold", 10, 1},
      {"a wide stripe keeps both edges", 30, 2},
  };
  for (const auto& [band, width, lines] : cases) EXPECT_EQ(LinesAcrossBand(width), lines) << band;
}

}  // namespace
}  // namespace baker
