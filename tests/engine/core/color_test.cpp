/*
 * Checks how colors are read from hex text and how byte colors are multiplied. Parsing gives an
 * empty optional for text it refuses, so good and bad forms share one table.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ReadsTheFourHexFormsAndRefusesTheRest) {
  // Short forms double each digit, so f80 becomes ff, 88, 00, and a missing alpha means 255.
  // "#-1a2b3" has the right length and fails only for its sign.
  const std::pair<std::string_view, std::optional<Color32>> cases[] = {
      {"#1a2B3c", Color32{0x1a, 0x2b, 0x3c, 255}},
      {"#1a2b3c80", Color32{0x1a, 0x2b, 0x3c, 0x80}},
      {"#f80", Color32{0xff, 0x88, 0x00, 255}},
      {"#f808", Color32{0xff, 0x88, 0x00, 0x88}},
      {"1a2b3c", std::nullopt},
      {"#12345", std::nullopt},
      {"#1a2b3g", std::nullopt},
      {"#-1a2b3", std::nullopt},
      {"#", std::nullopt},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(Color32::Parse(text), bytes) << text;
}

TEST(Color, ReadsOnlyTheLongFormsAsFractions) {
  EXPECT_EQ(Color::Parse("#ff000080"), Color::Hex(0xff0000, 128 / 255.f));
  EXPECT_EQ(Color::Parse("#3b3566"), Color::Hex(0x3b3566));
  EXPECT_EQ(Color::Parse("#f00"), std::nullopt);
}

TEST(Color, MultipliesBytesAsShares) {
  const Color32 color{200, 100, 255, 128};
  EXPECT_EQ(color * (Color32{255, 255, 255, 255}), color);
  // Each product is divided by 255: 200 * 128 / 255 gives 100, and 128 * 128 / 255 gives 64.
  EXPECT_EQ(color * (Color32{128, 0, 255, 128}), (Color32{100, 0, 255, 64}));
  // The alpha scales the other three channels but stays as it was.
  EXPECT_EQ(color.Premultiplied(), (Color32{100, 50, 128, 128}));
}

}  // namespace
}  // namespace engine
