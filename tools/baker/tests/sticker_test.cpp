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
  const Point cell = box.min + point / 100.0 * box.Size() + sticker.ImageSize() / 2.0;
  return CellOrEmpty(sticker.Shape(), cell.x, cell.y) > 0.5f;
}

std::string Table(double gap) {
  const double leg = (80 - gap) / 2;
  return R"(<rect x="10" y="10" width="80" height="30"/><rect x="10" y="10" width=")" + std::to_string(leg) +
         R"(" height="80"/><rect x=")" + std::to_string(90 - leg) + R"(" y="10" width=")" + std::to_string(leg) +
         R"(" height="80"/>)";
}

TEST(Sticker, ShowsTheFigureOwnShapeWithAThinBorder) {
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
  };
  for (const auto& [figure, shapes, where, covered] : cases) EXPECT_EQ(Covers(shapes, where), covered) << figure;
}

TEST(Shadow, HasTheHolesAndNarrowGapsOfItsFigure) {
  // Two legs 40 high, 12 apart, under a body; the gap between them is open at the bottom.
  Field figure(100, 100);
  ForEachCell(figure, [&](int x, int y) {
    figure(x, y) = x >= 20 && x < 80 && y >= 20 && y < 80 && !(x >= 44 && x < 56 && y >= 40);
  });
  const Image shadow = ShadowOf(figure, 9, 14);
  const Point corner = (SizeOf(shadow) - SizeOf(figure)) / 2.0;
  const auto alpha = [&](int x, int y) { return int(shadow(x + corner.x, y + corner.y).a); };
  EXPECT_EQ(alpha(50, 70), 0) << "in the gap";
  EXPECT_GT(alpha(30, 90), 40) << "below a leg";
}

}  // namespace
}  // namespace baker
