/*
 * Drives a text block through its public fields and checks the quads, links and atlas pages that
 * come out. There is no call to announce a change: the next GlyphQuads, PreferredSize or
 * TextBounds has to notice it. Edits to the mesh from Info take effect with PushGeometry and last
 * until Regenerate.
 */
#include "engine/text/text_block.h"

#include <random>
#include <set>

#include "engine/text/unicode.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The least a TextBlock needs from its owner, a box and a colour, as plain fields that a test can
// change between two calls.
struct Label : TextBlock {
  Rect box = Rect::Around({}, {600, 200});
  Color color = kWhite;

  Rect TextBox() const override { return box; }
  Color TextColor() const override { return color; }
};

using TextBlockTest = EngineTest;

TEST_F(TextBlockTest, MovedQuadsOutlastFadesAndZoomsButNotRegeneration) {
  Label label;
  label.text = "A B";
  const float flatY = label.GlyphQuads(1).back().corners[0].position.y;
  const auto rise = [&](float pixelScale) { return label.GlyphQuads(pixelScale).back().corners[0].position.y - flatY; };
  TextInfo& info = label.Info();
  ASSERT_FALSE(info.characters.at(1).isVisible);
  // The blank has no vertices, so "B" owns 4 to 7, right after the four of "A".
  for (int i = info.characters.at(2).vertexIndex; i < 8; ++i) {
    info.meshes[0].vertices.at(i).y += 50;
    info.meshes[0].colors.at(i) = {255, 0, 0, 255};
  }
  label.PushGeometry();
  EXPECT_NEAR(rise(1), 50, 0.01);
  label.color.a = 0.5f;
  // At another pixel scale the glyph's own edges shift a little, hence the wider tolerance.
  EXPECT_NEAR(rise(3), 50, 2);
  // A colour set on the vertices replaces the label's, so the fade to one half does not touch it.
  EXPECT_EQ(label.GlyphQuads(3).back().corners[0].color.ToBytes(), (Color32{255, 0, 0, 255}));
  label.Regenerate();
  EXPECT_NEAR(rise(1), 0, 0.01);
}

TEST_F(TextBlockTest, NoticesChangedFields) {
  Label label;
  label.text = "ab";
  const float width = label.PreferredSize(600).x;
  ASSERT_EQ(label.GlyphQuads(1).size(), 2u);
  label.fontSize *= 2;
  EXPECT_NEAR(label.PreferredSize(600).x, 2 * width, 0.01);
  label.material.outlineWidth = 0.1f;
  const auto quads = label.GlyphQuads(1);
  // Two outlines come first, then the two letters; quad 1 is thus the outline of "b".
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[1].corners[0].color.ToBytes(), kBlack.ToBytes()) << "outlines lie beneath all letters";
  label.box = Rect::Around({500, 0}, {600, 200});
  EXPECT_NEAR(label.TextBounds().Center().x, 500, 5);
  label.text = "\U0010FFFD";
  EXPECT_TRUE(label.GlyphQuads(1).empty());
  label.Regenerate();
  // After the drawing and the regeneration the count is 1, not 2.
  EXPECT_EQ(MissingGlyphCount(), 1);
}

TEST_F(TextBlockTest, FindsTheLinkUnderAPoint) {
  Label label;
  label.text = "<link=privacy>Our policy</link><br>and<br><link=\"terms\">terms</link>";
  // The box is centred on the origin and holds three lines, near y 47, 0 and -47. The middle one
  // has no link, and x 200 lies beyond the end of the short last word.
  EXPECT_EQ(label.LinkAt({0, 47}).value().text, "Our policy");
  EXPECT_EQ(label.LinkAt({0, -47}).value().id, "terms");
  EXPECT_FALSE(label.LinkAt({0, 0}));
  EXPECT_FALSE(label.LinkAt({200, -47}));
}

TEST_F(TextBlockTest, TheAtlasStaysBoundedAndKeepsWhatIsShown) {
  Label shown;
  shown.text = "A";
  const std::weak_ptr<GlyphPage> first = shown.GlyphQuads(1).at(0).page;
  // Ordering by owner still tells pages apart once they have expired, so the set counts every page
  // seen. Holding them weakly keeps none alive.
  std::set<std::weak_ptr<GlyphPage>, std::owner_less<>> pages;
  Label busy;
  busy.fontSize = 360;
  // Letters this large fill pages quickly; the loop runs until twice the permitted number has been
  // used, which forces the atlas to let some go.
  for (char32_t code = U'一'; pages.size() < 2 * GlyphAtlas::kMaxPages; ++code) {
    busy.text.clear();
    AppendUtf8(busy.text, code);
    pages.insert(busy.GlyphQuads(1).at(0).page);
  }
  EXPECT_FALSE(first.expired());
  EXPECT_LE(std::ranges::count_if(pages, [](const auto& page) { return !page.expired(); }), GlyphAtlas::kMaxPages + 1);
}

TEST_F(TextBlockTest, SurvivesAnyJumbleOfMarkupAndScripts) {
  const char* pieces[] = {"<b>",     "<u>",    "<i>",    "<size=900%>", "<size=1>", "</size>", "<link=a>",
                          "</link>", "<",      "\n",     " ",           "\xFF",     "word",    "حل",
                          "ﺔ",       "\u064E", "ש",      "น้ำ",          "ि",        "क्",       "直",
                          "🦕",      "\u200D", "\u202E", "\u2028",      "\u2029",   "\u00AD",  "(1"};
  // The fixed seed repeats the same jumbles in each run, so a failure can be reproduced.
  std::mt19937 random(1);
  for (int round = 0; round < 500; ++round) {
    Label label;
    for (size_t count = random() % 12; count > 0; --count) label.text += pieces[random() % std::size(pieces)];
    label.visualOrder = random() % 2;
    label.autoSize = random() % 2;
    label.overflow = static_cast<TextOverflow>(random() % 3);
    // Widths run from -100 to 200 and heights from 0, so empty and inverted boxes occur as well.
    label.box.max = label.box.min + Vec2(float(random() % 4) * 100 - 100, random() % 200);
    for (const GlyphQuad& quad : label.GlyphQuads(float(random() % 2))) {
      // A sum is finite only if both of its parts are.
      ASSERT_TRUE(std::isfinite(quad.corners[0].position.x + quad.corners[2].position.y)) << label.text;
    }
  }
}

}  // namespace
}  // namespace engine
