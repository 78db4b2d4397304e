/*
 * Cuts one texture in two separate ways. At start it becomes sprites for images that already
 * exist, each as large as its source sprite's texture; on request it becomes a grid of quads that
 * share one material and differ in their uv window.
 */
#include "gameplay/puzzle/sliced.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kBorder = 2;
constexpr size_t kRows = 3;
constexpr size_t kColumns = 2;
constexpr float kTileScale = 0.95f;

Bitmap WithBorder(const Bitmap& picture) {
  Bitmap copy(picture.width + 2 * kBorder, picture.height + 2 * kBorder);
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(&picture.At(0, y), picture.width, &copy.At(kBorder, y + kBorder));
  return copy;
}

// Halves round to the even neighbour under the default rounding mode, which keeps tiles on whole
// coordinates: 6 columns give 2.5 and so 2, and 9 rows give exactly 4.
float MiddleOf(int count) { return std::nearbyint(float(count) / 2 - 0.5f); }

}  // namespace

void Sliced::Start() {
  mat->mainTexture = tex;
  Slice();
}

void Sliced::Slice() {
  const Sprite whole = Sprite::Whole(Texture::Create(WithBorder(tex->Pixels())));
  Vec2 corner{};
  for (size_t i = 0; i < kRows * kColumns; ++i) {
    const Vec2 size = sourceImages.at(i).texture->Size();
    Image& image = *images.at(i);
    image.sprite = whole.Cut(image.GetObject().name, Rect::Sized(corner, size));
    image.SetNativeSize();
    const bool endsRow = i % kColumns == kColumns - 1;
    // The last image of a row sets how far down the next row begins.
    corner = endsRow ? Vec2(0, corner.y + size.y) : corner + Vec2(size.x, 0);
  }
}

void Sliced::BuildPieces() {
  const int rows = int(std::nearbyint(aspect * float(cols)));
  const Vec2 grid(cols, rows), middle(MiddleOf(cols), MiddleOf(rows));
  for (int i = 0; i < rows * cols; ++i) {
    const Vec2 cell(i % cols, i / cols);
    auto& tile = Object::Create("tile").At(cell - middle).Add<QuadRenderer>();
    tile.GetObject().SetScale(kTileScale);
    tile.material = mat;
    tile.uv = {cell / grid, (cell + 1.f) / grid};
  }
}
