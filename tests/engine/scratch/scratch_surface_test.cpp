/*
 * Rubs strokes out of a painted bitmap with a round brush of radius 20, then checks the pixels
 * left, the area marked for upload and the share of paint gone.
 */
#include "engine/scratch/scratch_surface.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Color32 kPaint{200, 100, 50, 255};

TEST(ScratchSurface, AFastStrokeLeavesNoGapsAndHasASoftRim) {
  ScratchSurface surface(Bitmap(400, 400, kPaint), 20);
  surface.Erase({-50, -50}, {900, 900});
  const Bitmap& pixels = surface.GetTexture()->Pixels();
  // The stroke runs along the diagonal, so a pixel d columns beside it is d / 1.414 away: 15 gives
  // 10.6, fully erased; 24 gives 17, in the rim; 30 gives 21.2, untouched.
  for (int i = 0; i < 370; ++i) {
    ASSERT_EQ(pixels.At(i + 15, i), Color32()) << i;
    ASSERT_NEAR(pixels.At(i + 24, i).a, 128, 60) << i;
    ASSERT_EQ(pixels.At(i + 30, i), kPaint) << i;
  }
}

TEST(ScratchSurface, OnlyTheTouchedPartIsSentAgain) {
  ScratchSurface surface(Bitmap(400, 400, kPaint), 20);
  surface.Erase({100, 200}, {130, 200});
  const PixelRect area = surface.GetTexture()->TakeEditedArea();
  // The radius widens the stroke on every side: x from 80 to 150, y from 180 to 220.
  EXPECT_NEAR(area.x, 80, 2);
  EXPECT_NEAR(area.y, 180, 2);
  EXPECT_NEAR(area.width, 70, 3);
  EXPECT_NEAR(area.height, 40, 3);
}

TEST(ScratchSurface, ProgressCountsPaintOnlyAndOnlyOnce) {
  Bitmap picture(400, 100);
  for (int y = 0; y < 100; ++y) picture.At(10, y) = picture.At(200, y) = kPaint;
  ScratchSurface surface(picture, 20);
  // Erase tells whether paint went away. This stroke meets none, the next takes one of the two
  // painted columns, and the way back finds nothing left, so the share stays at one half.
  EXPECT_FALSE(surface.Erase({300, 0}, {300, 100}));
  EXPECT_TRUE(surface.Erase({10, 0}, {10, 100}));
  EXPECT_FALSE(surface.Erase({10, 100}, {10, 0}));
  EXPECT_EQ(surface.Erased(), 0.5f);
}

}  // namespace
