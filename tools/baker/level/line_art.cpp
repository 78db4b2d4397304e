#include "level/line_art.h"

#include <cmath>

namespace baker {
namespace {

constexpr Rgb kOutlineColour = 0x3d4166;
constexpr Rgb kDetailColour = 0x9a9fc0;

// A line starts where colours differ by `start` (of 255), and goes on for as long as they differ by `follow`.
struct Sensitivity {
  float start;
  float follow;
  size_t fewestCells;
};
constexpr Sensitivity kOutlines{62, 44, 110};
constexpr Sensitivity kDetails{22, 13, 220};

// Between dark colours, such as dark skin and hair, a small difference is a clear edge.
constexpr float kDarkBrightness = 0.5f;
constexpr float kDarkBoost = 2.2f;

constexpr float kEyeBrightness = 0.3f;
constexpr double kLargestEye = 0.14;  // Of the sticker's size, which the thin border leaves close to the picture's.
// A pupil stands dark against a light eye or face; a patch of shade, such as a panel's shadow, does not.
constexpr float kEyeContrast = 0.3f;

// The alpha counts too, so that a white figure still has an outline.
float Difference(Pixel first, Pixel second) {
  const auto squared = [](float value) { return value * value; };
  const float colour =
      0.35f * squared(first.r - second.r) + 0.45f * squared(first.g - second.g) + 0.2f * squared(first.b - second.b);
  const float darkness = std::max(0.f, 1 - std::max(Brightness(first), Brightness(second)) / kDarkBrightness);
  return std::max(colour * squared(1 + kDarkBoost * darkness), squared(first.a - second.a));
}

Field Contrast(const Image& picture) {
  Field contrast(picture.width, picture.height);
  for (int y = 1; y < picture.height - 1; ++y) {
    for (int x = 1; x < picture.width - 1; ++x) {
      contrast(x, y) = std::sqrt(Difference(picture(x - 1, y), picture(x + 1, y)) +
                                 Difference(picture(x, y - 1), picture(x, y + 1)));
    }
  }
  return Blurred(contrast, 0.6);
}

Mask FindLines(const Field& contrast, const Sensitivity& sensitivity) {
  const auto startsLine = [&](int cell) { return contrast.cells[cell] > sensitivity.start; };
  Mask lines(contrast.width, contrast.height);
  for (const Blob& blob : BlobsBySize(Map(contrast, [&](float value) { return value > sensitivity.follow; }))) {
    if (blob.size() < sensitivity.fewestCells || std::ranges::none_of(blob, startsLine)) continue;
    for (const int cell : blob) lines.cells[cell] = 1;
  }
  return lines;
}

float MeanBrightness(const Image& picture, const std::vector<int>& cells) {
  float sum = 0;
  for (const int cell : cells) sum += Brightness(picture.cells[cell]);
  return sum / cells.size();
}

// The cells that touch the blob from outside.
std::vector<int> Surroundings(const Mask& blobCells, const Blob& blob) {
  std::vector<int> around;
  for (const int cell : blob) {
    const int x = cell % blobCells.width, y = cell / blobCells.width;
    for (const auto& [nextX, nextY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (blobCells.Contains(nextX, nextY) && !blobCells(nextX, nextY))
        around.push_back(nextY * blobCells.width + nextX);
    }
  }
  return around;
}

bool StandsOut(const Image& picture, const Mask& dark, const Blob& blob) {
  const std::vector<int> around = Surroundings(dark, blob);
  return !around.empty() && MeanBrightness(picture, around) - MeanBrightness(picture, blob) > kEyeContrast;
}

// Small dark patches, such as pupils and noses, look blank when only outlined.
void FillEyes(Mask& lines, const Image& picture) {
  const Mask dark = Map(picture, [](Pixel pixel) { return pixel.a == 255 && Brightness(pixel) < kEyeBrightness; });
  for (const Blob& blob : BlobsBySize(dark)) {
    if (blob.size() < kOutlines.fewestCells) break;
    Box box;
    for (const int cell : blob) box.Include({cell % dark.width, cell / dark.width});
    if (box.LongerSide() > kLargestEye * std::max(dark.width, dark.height) || !StandsOut(picture, dark, blob)) continue;
    for (const int cell : blob) lines.cells[cell] = 1;
  }
}

Field Ink(const Field& distance, float width) {
  const float reach = width * LineArt::kZoom / 2 - 0.5f;
  return Blurred(Halved(Map(distance, [=](float away) { return std::clamp(reach - away, 0.f, 1.f); })), 0.55);
}

}  // namespace

LineArt::LineArt(const Image& picture) {
  const Field contrast = Contrast(picture);
  Mask outlines = FindLines(contrast, kOutlines);
  FillEyes(outlines, picture);
  _distanceToOutline = DistanceTo(outlines);
  _distanceToDetail = DistanceTo(FindLines(contrast, kDetails));
}

void LineArt::DrawDetails(Image& paper, float width) const {
  Tint(paper, kDetailColour, Ink(_distanceToDetail, width));
}

void LineArt::DrawOutlines(Image& paper, float width) const {
  Tint(paper, kOutlineColour, Ink(_distanceToOutline, width));
}

}  // namespace baker
