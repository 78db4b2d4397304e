/*
 * Cuts the coloured figure into pieces with relief, shadow and colliders, and draws the dark
 * picture with its seams. Piece numbers are painted on a map of twice the size; each number's
 * cells are then halved to a soft coverage, which cuts the piece out and marks its edge on the
 * dark picture.
 */
#include "level/pieces.h"

#include "level/layout.h"

namespace baker {
namespace {

constexpr int kZoom = 2;  // The cut is made on a finer grid, which smooths the knobs.

constexpr Rgb kEdgeColour = 0x2b2d55;
constexpr float kEdgeStrength = 0.55f;
constexpr float kBevelLight = 0.9f;
constexpr float kBevelShade = 0.35f;
constexpr float kShadowSoftness = 5;
constexpr int kShadowDrop = 7;

constexpr Rgb kDarkest = 0x343a66;
constexpr Rgb kLightestDark = 0x6872a3;
constexpr Rgb kSeamColour = 0xd5dcf7;

constexpr float kGrabSlack = 16;
constexpr float kReleaseTolerance = 0.548f * kPixelsPerUnit;
constexpr double kColliderTolerance = 4;

PieceMap MapPieces(const Image& colour, const PuzzlePlan& plan) {
  PieceMap map{Mask(colour.width * kZoom, colour.height * kZoom), 1 / (kZoom * plan.scale)};
  ForEachCell(map.pieces, [&](int x, int y) { map.pieces(x, y) = colour(x / kZoom, y / kZoom).a > 0; });
  plan.cut.PaintOn(map);
  return map;
}

// 1 on the shape's edge, fading to 0 inwards and outwards.
Field EdgeOf(const Field& coverage, float width) {
  // Blurred coverage is about 0.5 on the edge, which gives 1; 0.75 gives 0.45, and from about
  // 0.955 up or 0.045 down the result is 0.
  return Map(Blurred(coverage, width), [](float value) { return std::max(0.f, 1 - 2.2f * std::abs(value - 0.5f)); });
}

// Light from the top left makes the piece look like thick card.
void AddRelief(Image& image) {
  const Field coverage = AlphaOf(image), soft = Blurred(coverage, 2.5);
  ForEachCell(image, [&](int x, int y) {
    // Positive where the piece begins towards the lower right, so its top left edges turn light.
    // Where it is negative the shade applies instead, as a tint ignores amounts below 0.
    const float slope = CellOrEmpty(soft, x + 1, y + 1) - CellOrEmpty(soft, x - 1, y - 1);
    image(x, y) = Tinted(Tinted(image(x, y), kWhite, slope * kBevelLight), kEdgeColour, -slope * kBevelShade);
  });
  Tint(image, kEdgeColour, EdgeOf(coverage, 1.3), kEdgeStrength);
}

Polygon ColliderOf(const Image& image, float slack) {
  // Without this padding the grown shape would be cut off at the image's border. It is equal on
  // all sides, so the middle stays the same.
  const Mask shape = Padded(ShapeOf(image), std::ceil(slack));
  return Transformed(Simplified(TraceEdge(Grown(shape, slack)), kColliderTolerance), 1, -SizeOf(shape) / 2.0);
}

Piece MakePiece(const Image& colour, const Field& share) {
  const Box box = EvenBox(Bounds(Map(share, [](float value) { return value > 0; })));
  Image image = Masked(Cropped(colour, box), Cropped(share, box));
  AddRelief(image);
  return {{image, box.Middle() - SizeOf(colour) / 2.0},
          ShadowOf(AlphaOf(image), kShadowSoftness, kShadowDrop),
          ColliderOf(image, kGrabSlack),
          ColliderOf(image, kGrabSlack + kReleaseTolerance)};
}

Image Darkened(const Image& colour) {
  // The first tint replaces the colour but keeps the alpha. The second goes by the old brightness:
  // black stays darkest and white becomes the lightest dark.
  return Map(colour, [](Pixel pixel) { return Tinted(Tinted(pixel, kDarkest, 1), kLightestDark, Brightness(pixel)); });
}

}  // namespace

Puzzle CutPuzzle(const Image& colour, const PuzzlePlan& plan) {
  const PieceMap map = MapPieces(colour, plan);
  Puzzle puzzle{{}, Darkened(colour)};
  for (int number = 1; number <= kPieceCount; ++number) {
    // Halving averages four cells, so a pixel with three cells of this piece gets 0.75, which
    // smooths the cut.
    const Field share = Halved(Map(map.pieces, [=](int piece) { return float(piece == number); }));
    puzzle.pieces.push_back(MakePiece(colour, share));
    Tint(puzzle.dark, kSeamColour, EdgeOf(AlphaOf(Masked(colour, share)), 1.6), 0.7);
  }
  return puzzle;
}

}  // namespace baker
