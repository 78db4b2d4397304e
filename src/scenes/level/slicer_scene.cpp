/*
 * Lays out a grid of two columns and three rows of images and hands them to Sliced, with the
 * picture's texture and one blank cell that serves as the source of each.
 */
#include "scenes/level/slicer_scene.h"

#include "gameplay/puzzle/sliced.h"
#include "scenes/kit/stage.h"

using namespace engine;

namespace {
constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr float kGap = 24;
}  // namespace

void BuildSlicerScene() {
  AddCamera(Color::Hex(0x6fc8f8));
  Object& canvas = Object::Create("slices");
  MakeCanvas(canvas);
  const Sprite picture = Sprite::Load("levels/animals-level-1/colour");
  if (!picture) return;

  auto& sliced = canvas.Add<Sliced>();
  sliced.tex = picture.texture;
  sliced.mat = std::make_shared<Material>();
  const Sprite cell = Sprite::Whole(Texture::Create({sliced.tex->Width() / kColumns, sliced.tex->Height() / kRows}));
  for (int i = 0; i < kRows * kColumns; ++i) {
    Object& slice = canvas.AddChild("slice-" + std::to_string(i + 1));
    // Centres the grid on the canvas: slice 1 lands at (-0.5, 1), the upper left, and slice 6 at
    // (0.5, -1), in steps of a cell and its gap.
    const Vec2 place = Vec2(i % kColumns, -(i / kColumns)) + Vec2(1 - kColumns, kRows - 1) / 2.f;
    slice.Rect().anchoredPosition = place * (cell.Size() + kGap);
    sliced.sourceImages.push_back(cell);
    sliced.images.emplace_back(slice.Add<Image>());
  }
}
