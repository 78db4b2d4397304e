/*
 * Feeds a small picture and six unequal cuts to the slicer, then checks the areas it assigns, the
 * bordered copy it makes and the tiles it builds. The areas are computed from the sizes of the
 * source images alone, so the cuts serve both as input and as expected result.
 */
#include "gameplay/puzzle/sliced.h"

#include "support/gestures.h"

using namespace engine;

namespace {

using SlicedTest = GestureTest;

TEST_F(SlicedTest, CutsABorderedCopyIntoThreeRowsOfTwoAndLaysOutTiles) {
  Bitmap picture(30, 60);
  picture.At(0, 0) = {1, 2, 3, 255};
  Object& canvas = MakeCanvas();
  auto& sliced = canvas.Add<Sliced>();
  sliced.tex = Texture::Create(picture);
  sliced.mat = std::make_shared<Material>();
  // Each row starts below the taller piece of the row before: 0, then 20, then 20 + 30 = 50. The
  // widths in a row add up to 30.
  const Rect cuts[] = {{{0, 0}, {10, 15}},   {{10, 0}, {30, 20}}, {{0, 20}, {18, 45}},
                       {{18, 20}, {30, 50}}, {{0, 50}, {15, 60}}, {{15, 50}, {30, 60}}};
  for (const Rect& cut : cuts) {
    sliced.sourceImages.push_back(Sprite::Whole(Texture::Create({int(cut.Size().x), int(cut.Size().y)})));
    sliced.images.emplace_back(canvas.AddChild("slice").Add<Image>());
  }
  Step(2);

  for (size_t i = 0; i < std::size(cuts); ++i) {
    EXPECT_EQ(sliced.images[i]->sprite.area, cuts[i]) << i;
    EXPECT_EQ(sliced.images[i]->GetObject().Rect().sizeDelta, cuts[i].Size()) << i;
  }
  Texture& copy = *sliced.images[0]->sprite.texture;
  // A border of two pixels on each side makes 30 x 60 into 34 x 64 and moves the pixel at (0, 0)
  // to (2, 2).
  EXPECT_EQ(copy.Size(), Vec2(34, 64));
  EXPECT_EQ(copy.Pixels().At(2, 2).b, 3);

  sliced.BuildPieces();
  const auto tiles = Scenes::FindAll<QuadRenderer>();
  ASSERT_EQ(tiles.size(), 54u);
  EXPECT_EQ(tiles.front()->GetObject().Position(), Vec2(-2, -4));
  EXPECT_EQ(tiles.back()->uv.max, Vec2(1, 1));
}

}  // namespace
