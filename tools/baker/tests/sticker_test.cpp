/*
 * Checks at sampled points which parts of a picture its sticker covers, and where the shadow of a
 * figure is dark or clear. The sticker cases write small SVG pictures and ask Covers about one
 * point each. The shadow tests build a Field cell by cell and read the result through AlphaAt,
 * which allows for a shadow image larger than its figure.
 */
#include "level/sticker.h"

#include "level/paint.h"

#include <gmock/gmock.h>

namespace baker {
namespace {

// Whether the sticker around `shapes`, drawn on a 100 x 100 view, covers the point (x, y) of that view.
bool Covers(const std::string& shapes, Point point) {
  const Svg picture(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + shapes + "</svg>");
  const Sticker sticker = Sticker::Around(picture, 600);
  const Box& box = sticker.pictureBox;
  // pictureBox counts from the middle of the sticker's image, while the cells of Shape count from
  // its corner, hence the added half image size.
  const Point cell = box.min + point / 100.0 * box.Size() + sticker.ImageSize() / 2.0;
  return CellOrEmpty(sticker.Shape(), cell.x, cell.y) > 0.5f;
}

// The outer sides stay at 10 and 90 whatever the gap. A gap of 6 gives legs 37 wide, from 10 to 47
// and from 53 to 90.
std::string Table(double gap) {
  const double leg = (80 - gap) / 2;
  return R"(<rect x="10" y="10" width="80" height="30"/><rect x="10" y="10" width=")" + std::to_string(leg) +
         R"(" height="80"/><rect x=")" + std::to_string(90 - leg) + R"(" y="10" width=")" + std::to_string(leg) +
         R"(" height="80"/>)";
}

// A candle, a small flame above it, and their light fading out all round.
std::string Candle() {
  // The flame ends at y = 34 and the candle begins at 40, so only the glow, 30 wide all round,
  // joins them.
  return R"svg(<radialGradient id="glow" cx="50" cy="30" r="30" gradientUnits="userSpaceOnUse">
              <stop offset="0" stop-color="#ffe265" stop-opacity=".7"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
            </radialGradient>
            <circle cx="50" cy="30" r="30" fill="url(#glow)"/>
            <rect x="35" y="40" width="30" height="55" fill="#9cf"/><circle cx="50" cy="30" r="4" fill="#f90"/>)svg";
}

TEST(Sticker, ShowsTheFigureOwnShapeWithAThinBorder) {
  // The points at 9.5 and 8.5 hold the border of the leg at 10 to between 0.5 and 1.5 units. The
  // two separate rectangles are 4 apart, so (50, 50) is 2 from either, more than the border alone
  // reaches.
  const struct {
    const char* figure;
    std::string shapes;
    Point where;
    bool covered;
  } cases[] = {
      {"a gap wider than the border stays open", Table(6), {50, 80}, false},
      {"the border reaches past a leg", Table(6), {9.5, 80}, true},
      {"but not far", Table(6), {8.5, 80}, false},
      {"a gap narrower than the border closes", Table(1), {50, 80}, true},
      {"one closed line fills a ring's hole",
       R"(<circle cx="50" cy="50" r="35" fill="none" stroke="red"
                                                  stroke-width="10"/>)",
       {50, 50},
       true},
      {"parts that fall apart are bridged",
       R"(<rect x="10" y="10" width="38" height="80"/>
                                                <rect x="52" y="10" width="38" height="80"/>)",
       {50, 50},
       true},
      {"a glow is left off", Candle(), {50, 20}, false},
      {"so is what it held between the parts", Candle(), {44, 38}, false},
      {"but a flame that only the glow joined stays on", Candle(), {50, 30}, true},
      {"a light with crisp sides stays on",
       R"svg(<linearGradient id="beam" x2="0" y2="1"><stop offset="0" stop-color="#4cf9ff" stop-opacity=".7"/>
            <stop offset="1" stop-color="#4cf9ff" stop-opacity="0"/></linearGradient>
          <rect x="10" y="10" width="80" height="30"/><path d="M30 40H70L80 95H20Z" fill="url(#beam)"/>)svg",
       {50, 55},
       true},
  };
  for (const auto& [figure, shapes, where, covered] : cases) EXPECT_EQ(Covers(shapes, where), covered) << figure;
}

// Two legs 40 high, 12 apart, under a body; the gap between them is open at the bottom.
Field Table() {
  Field figure(100, 100);
  ForEachCell(figure, [&](int x, int y) {
    figure(x, y) = x >= 20 && x < 80 && y >= 20 && y < 80 && !(x >= 44 && x < 56 && y >= 40);
  });
  return figure;
}

// The alpha of the shadow at (x, y) of its figure.
int AlphaAt(const Image& shadow, Point figureSize, int x, int y) {
  // Takes the margin to be equal on opposite sides: a shadow 140 wide around a figure 100 wide has
  // its corner at 20, so x = 50 is read at 70.
  const Point corner = (SizeOf(shadow) - figureSize) / 2.0;
  return shadow(x + corner.x, y + corner.y).a;
}

TEST(Shadow, HasTheHolesAndNarrowGapsOfItsFigure) {
  const Field figure = Table();
  const Image shadow = ShadowOf(figure, 9, 14);
  EXPECT_EQ(AlphaAt(shadow, SizeOf(figure), 50, 70), 0) << "in the gap";
  EXPECT_GT(AlphaAt(shadow, SizeOf(figure), 30, 90), 40) << "below a leg";
  EXPECT_GT(AlphaAt(shadow, SizeOf(figure), 30, 45), 40) << "under a leg";
}

TEST(Shadow, OfAJumperIsEmptyUnderItsFigure) {
  const Field figure = Table();
  const Image shadow = HollowShadowOf(figure, 9, 14);
  // It fades in a few pixels within the figure's edge.
  constexpr int kFaint = 10;
  // Both points keep clear of that edge: the body fills rows 20 to 39, and the left leg columns 20
  // to 43.
  EXPECT_LT(AlphaAt(shadow, SizeOf(figure), 50, 30), kFaint) << "under the body";
  EXPECT_LT(AlphaAt(shadow, SizeOf(figure), 32, 60), kFaint) << "under a leg";
  EXPECT_EQ(AlphaAt(shadow, SizeOf(figure), 50, 70), 0) << "in the gap";
  EXPECT_GT(AlphaAt(shadow, SizeOf(figure), 30, 90), 40) << "below a leg";
}

}  // namespace
}  // namespace baker
