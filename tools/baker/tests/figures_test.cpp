#include "level/figures.h"

#include <gmock/gmock.h>

namespace baker {
namespace {

using testing::DoubleNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Cells of `size` set inside `inside` and clear inside `outside`, both measured from the top left corner.
Mask Drawn(Point size, const std::vector<Box>& inside, const std::vector<Box>& outside = {}) {
  Mask mask(size.x, size.y);
  ForEachCell(mask, [&](int x, int y) {
    const auto holds = [&](const Box& box) { return box.Contains(Box::Around({x + 0.5, y + 0.5}, {0.5, 0.5})); };
    mask(x, y) = std::ranges::any_of(inside, holds) && std::ranges::none_of(outside, holds);
  });
  return mask;
}

// A table 30 wide with two legs 10 wide, 20 apart: 30 x 10 on top of 2 x (10 x 20).
const Polygon kTable = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
const Polygon kSquare = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};

TEST(Figures, SolidityIsTheAreaOverThatOfTheConvexHull) {
  EXPECT_DOUBLE_EQ(Solidity(kSquare), 1);
  EXPECT_DOUBLE_EQ(Solidity(kTable), 700 / 900.0);
  EXPECT_DOUBLE_EQ(Solidity(Drawn({40, 40}, {{{5, 5}, {35, 35}}}, {{{15, 15}, {25, 35}}})), 700 / 900.0);
  // A ring's own hole cannot be shown by one closed line, and counts as filled.
  EXPECT_DOUBLE_EQ(Solidity(Drawn({40, 40}, {{{5, 5}, {35, 35}}}, {{{15, 15}, {25, 25}}})), 1);
}

TEST(Figures, OverlapComparesShapesScaledIntoOneBox) {
  const Polygon wide = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
  EXPECT_DOUBLE_EQ(Overlap(BoxedShape(kTable), BoxedShape(Transformed(kTable, 3, {7, -2}))), 1);
  EXPECT_THAT(Overlap(BoxedShape(kSquare), BoxedShape(wide)), DoubleNear(0.5, 0.01));
  EXPECT_THAT(Overlap(BoxedShape(kSquare), BoxedShape(kTable)), DoubleNear(700 / 900.0, 0.01));
}

TEST(Figures, AnOutlineMayNotFillItsFigureIn) {
  const Mask table = Drawn({40, 40}, {{{5, 5}, {35, 35}}}, {{{15, 15}, {25, 35}}});
  EXPECT_NO_THROW(CheckSolidity(kTable, table));
  EXPECT_THAT([&] { CheckSolidity(kSquare, table); }, ThrowsMessage<std::runtime_error>(HasSubstr("fills the figure")));
}

TEST(Figures, APacksOutlinesMustBeToldApart) {
  EXPECT_NO_THROW(CheckDistinct({{"square", kSquare}, {"table", kTable}}));
  EXPECT_THAT(
      [] {
        CheckDistinct({{"table", kTable}, {"square", kSquare}, {"big square", Transformed(kSquare, 2)}});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("square and big square")));
}

}  // namespace
}  // namespace baker
