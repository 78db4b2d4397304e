/*
 * Lays out texts of many scripts and checks fonts, line breaks, alignment, measured sizes and the
 * warping of joined letters. LayOut places a text in a box that starts at the origin, with y
 * upwards. Most checks compare glyph ids with those of a simpler text that should look the same,
 * so no id or exact width is written down. MeasureText has to agree with the layout made in a box
 * of the size it gives.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/character_quads.h"
#include "engine/text/font_library.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

TextLayout LayOut(const TextFormat& format, Vec2 size = {2000, 200}, std::string_view language = "en") {
  return LayOutText(format, {{0, 0}, size}, language);
}

// The glyphs of one line from left to right, without blanks.
std::vector<uint32_t> Glyphs(const TextLayout& layout, int line = 0) {
  std::vector<uint32_t> glyphs;
  for (size_t i = 0; i < layout.clusters.size(); ++i) {
    // Clusters come line by line, and a new baseline marks the next line. The parameter counts
    // down with each, so it is 0 exactly while the wanted line passes and negative after it.
    if (i > 0 && layout.clusters[i].baseline != layout.clusters[i - 1].baseline) --line;
    for (const PlacedGlyph& glyph : layout.clusters[i].glyphs) {
      if (line == 0) glyphs.push_back(glyph.id);
    }
  }
  return glyphs;
}

const FontFace& FirstFace(const TextLayout& layout) { return *layout.clusters.at(0).glyphs.at(0).face; }

TEST_F(TextLayoutTest, EachScriptFindsItsFont) {
  const std::pair<const char*, const char*> cases[] = {
      {"Động vật Ж", "Nunito"}, {"Ωμέγα", "NotoSans-"},  {"حيوانات", "Arabic"}, {"חיות", "Hebrew"},
      {"สัตว์", "Thai"},          {"जानवर", "Devanagari"}, {"どうぶつ。", "CJK"}, {"동물", "CJK"},
  };
  for (const auto& [text, file] : cases) {
    const TextLayout layout = LayOut({.text = text});
    EXPECT_EQ(layout.missingGlyphs, 0) << text;
    EXPECT_TRUE(FirstFace(layout).path.find(file) != std::string::npos) << text;
  }
  // Only U+10FFFD counts as missing; the line break and the invisible direction mark need no
  // glyph.
  EXPECT_EQ(LayOut({.text = "a\U0010FFFD\nb\u200F"}).missingGlyphs, 1);
  // The two languages share the code point but draw it differently, so the language must take part
  // in choosing the font.
  EXPECT_NE(Glyphs(LayOut({.text = "直"}, {99, 99}, "ja")), Glyphs(LayOut({.text = "直"}, {99, 99}, "zh-CN")));
}

TEST_F(TextLayoutTest, VisualOrderIsDrawnAsStoredAndWrapsFromTheRight) {
  const TextFormat logical{.text = "שלום (12) עולם"};
  const TextFormat visual{.text = "םלוע (12) םולש", .visualOrder = true};
  EXPECT_EQ(Glyphs(LayOut(visual)), Glyphs(LayOut(logical)));
  // Text in visual order is stored from left to right as drawn, so its first word to read is the
  // last one stored. In a narrow box the first line must therefore take the end of the string.
  EXPECT_EQ(Glyphs(LayOut(visual, {110, 200})), Glyphs(LayOut({.text = "שלום"})));
  // The first pair has the joined shapes spelled out, the second has plain letters that still need
  // joining. Both must look like the same word in logical order.
  EXPECT_EQ(Glyphs(LayOut({.text = "\uFEDE\uFEA3", .visualOrder = true})), Glyphs(LayOut({.text = "حل"})));
  EXPECT_EQ(Glyphs(LayOut({.text = "\u0644\u062D", .visualOrder = true})), Glyphs(LayOut({.text = "حل"})));
  // Text that reads from the left keeps its first word on the first line, even with visualOrder
  // set.
  EXPECT_EQ(Glyphs(LayOut({.text = "one two", .visualOrder = true}, {80, 200})), Glyphs(LayOut({.text = "one"})));
}

TEST_F(TextLayoutTest, ThaiWrapsBetweenWordsAndKeepsMarksWithTheirLetter) {
  const TextLayout firstWord = LayOut({.text = "ปัญหา"});
  // Five code points make four clusters, as the vowel sign above belongs to the first letter.
  EXPECT_EQ(firstWord.clusters.size(), 4u);
  // There is no space between the two words; a line half as wide again as the first has to break
  // exactly after it.
  EXPECT_EQ(Glyphs(LayOut({.text = "ปัญหาเพื่อน"}, {firstWord.size.x * 1.5f, 200})), Glyphs(firstWord));
}

TEST_F(TextLayoutTest, AutoSizeShrinksRatherThanSplitAWord) {
  const TextFormat format{.text = "Dinosaurier", .autoSize = true, .fontSizeMin = 20, .fontSizeMax = 90};
  EXPECT_EQ(LayOut(format).fontSize, 90);
  const TextLayout shrunk = LayOut(format, {300, 500});
  EXPECT_EQ(shrunk.lineCount, 1);
  // The largest size that fits is wanted, so the width must come within about 4 of the 300
  // allowed.
  EXPECT_NEAR(shrunk.size.x, 298, 2.1);
  // Measured for that width, it asks for no more height than it takes there.
  EXPECT_EQ(MeasureText(format, 300, "en"), shrunk.size);
  // Even the smallest size is too wide here, and only then may the word be split.
  const TextLayout split = LayOut(format, {70, 500});
  EXPECT_EQ(split.fontSize, 20);
  EXPECT_EQ(split.lineCount, 2);
}

TEST_F(TextLayoutTest, ATextFitsTheSizeItAsksForAndIsCutBelowThat) {
  const TextFormat format{.text = "Join the dots and see", .fontSize = 37, .overflow = TextOverflow::Ellipsis};
  const Vec2 size = MeasureText(format, std::numeric_limits<float>::infinity(), "en");
  // The measured size must suffice without any slack, or a rounding error would bring in the
  // ellipsis.
  EXPECT_FALSE(LayOut(format, size).truncated);
  const TextLayout cut = LayOut(format, size * 0.7f);
  EXPECT_EQ(cut.lineCount, 1);
  EXPECT_LE(cut.size.x, size.x * 0.7f);
  // The lower bound catches a cut that throws away more letters than the ellipsis needs.
  EXPECT_GT(cut.size.x, size.x * 0.55f);
  EXPECT_EQ(Glyphs(cut).back(), Glyphs(LayOut({.text = "…"})).back());
}

// So long that its width at ten times the size would not fit Pango's integers in one piece.
TEST_F(TextLayoutTest, AnEndlessWordIsSplitIntoLinesThatFitAndKeepsEveryLetter) {
  constexpr size_t kLetters = 6000;
  for (const char* markup : {"", "<size=1000%>"}) {
    const TextLayout layout = LayOut({.text = markup + std::string(kLetters, 'm')}, {1000, 200});
    // Each letter is a cluster of its own, so the number shows whether one was lost at a line
    // break.
    EXPECT_EQ(layout.clusters.size(), kLetters) << markup;
    EXPECT_GT(layout.lineCount, 1) << markup;
    EXPECT_LE(layout.size.x, 1000) << markup;
  }
}

// Around what the glyphs cover.
Rect InkOf(const TextLayout& layout) {
  Rect ink = layout.clusters.at(0).ink;
  // Blanks have no glyphs, and their ink must not widen the result.
  for (const Cluster& cluster : layout.clusters) ink = cluster.glyphs.empty() ? ink : ink.Union(cluster.ink);
  return ink;
}

// Marks above and below the lines, and letters that reach past their ends.
TEST_F(TextLayoutTest, ABoxOfTheSizeMeasuredHoldsTheInkWhereverTheTextIsAligned) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ỗng Ẫu", "vi"}, {"بِسْمِ ٱللَّٰهِ", "ar"}, {"Jautājumi", "lv"}, {"soukromí", "cs"}, {"सभी मिटाएँ", "hi"},
  };
  for (const auto& [text, language] : cases) {
    for (const TextAlignment alignment : {TextAlignment::TopLeft, TextAlignment::Center, TextAlignment::BottomRight}) {
      // Without a limit the text stays on one line; 150 at font size 100 makes the longer ones
      // wrap, so that the ink of several lines is covered too.
      for (const float width : {std::numeric_limits<float>::infinity(), 150.f}) {
        const TextFormat format{.text = text, .fontSize = 100, .alignment = alignment};
        const Vec2 size = MeasureText(format, width, language);
        const Rect ink = InkOf(LayOut(format, size, language));
        EXPECT_TRUE(Rect(Vec2(-0.01f), size + 0.01f).Contains(ink.min)) << text << " " << width;
        EXPECT_TRUE(Rect(Vec2(-0.01f), size + 0.01f).Contains(ink.max)) << text << " " << width;
      }
    }
  }
}

TEST_F(TextLayoutTest, AlignsBothWays) {
  const auto cell = [](TextAlignment alignment) {
    return LayOut({.text = "H", .alignment = alignment}, {400, 200}).clusters.at(0).cell;
  };
  EXPECT_NEAR(cell(TextAlignment::TopLeft).min.x, 0, 0.01);
  EXPECT_NEAR(cell(TextAlignment::TopLeft).max.y, 200, 0.01);
  EXPECT_NEAR(cell(TextAlignment::BottomRight).max.x, 400, 0.01);
  EXPECT_NEAR(cell(TextAlignment::BottomRight).min.y, 0, 0.01);
  // Equal gaps above and below make the two edges add up to the height: 80 and 120, for example,
  // give 200.
  EXPECT_NEAR(cell(TextAlignment::Center).min.y + cell(TextAlignment::Center).max.y, 200, 0.01);
}

// From the left end of the first glyph of a line to the right end of its last.
std::pair<float, float> InkSpan(const TextLayout& layout, int line) {
  // Starts inside out, so that the first cluster sets both ends.
  std::pair span(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
  for (size_t i = 0; i < layout.clusters.size(); ++i) {
    if (i > 0 && layout.clusters[i].baseline != layout.clusters[i - 1].baseline) --line;
    if (line != 0 || layout.clusters[i].glyphs.empty()) continue;
    span = {std::min(span.first, layout.clusters[i].ink.min.x), std::max(span.second, layout.clusters[i].ink.max.x)};
  }
  return span;
}

TEST_F(TextLayoutTest, AParagraphThatReadsFromTheRightStartsThereWhenAskedTo) {
  const TextFormat format{.text = "שלום עולם\nHello", .alignment = TextAlignment::Left, .alignsToReadingSide = true};
  const TextLayout wrapped = LayOut(format, {150, 200});
  ASSERT_EQ(wrapped.lineCount, 3);
  EXPECT_EQ(Glyphs(wrapped), Glyphs(LayOut({.text = "שלום"})));
  // Both lines of the Hebrew paragraph end at the right edge although Left was asked for, since
  // that is where they start to read. "Hello" is a paragraph of its own and stays at 0.
  EXPECT_NEAR(InkSpan(wrapped, 0).second, 150, 8);
  EXPECT_NEAR(InkSpan(wrapped, 1).second, 150, 8);
  EXPECT_NEAR(InkSpan(wrapped, 2).first, 0, 8);

  const TextFormat arabic{.text = "مرحبا", .alignment = TextAlignment::TopRight, .alignsToReadingSide = true};
  // The swap works the other way too: Right becomes the left edge for Arabic.
  EXPECT_NEAR(InkSpan(LayOut(arabic, {400, 200}), 0).first, 0, 8);
  // Nothing is swapped without the flag, nor for text in visual order, even with the flag set.
  for (const TextFormat& keeps :
       {TextFormat{.text = "שלום", .alignment = TextAlignment::Left},
        TextFormat{
            .text = "םולש", .visualOrder = true, .alignment = TextAlignment::Left, .alignsToReadingSide = true}}) {
    EXPECT_NEAR(InkSpan(LayOut(keeps, {400, 200}), 0).first, 0, 8) << keeps.text;
  }
}

TEST_F(TextLayoutTest, JoinedLettersStayTogetherWhenTheirQuadsPart) {
  for (const auto& [text, joined] : {std::pair{"حل", true}, {"कम", true}, {"ab", false}}) {
    const TextLayout layout = LayOut({.text = text});
    TextInfo info = MakeQuads(layout);
    // Corners 4 to 7 belong to the second cluster; the first stays where it was.
    for (int corner = 4; corner < 8; ++corner) info.meshes[0].vertices.at(corner) += Vec2(10, -20);
    const QuadWarp warp(layout, info);
    const Vec2 seam(layout.clusters[0].cell.max.x, layout.clusters[0].baseline);
    // Both clusters are asked where the point between them goes. Joined letters must agree, or a
    // gap would open in the stroke; "a" stays while "b" moves 20 down, which leaves a difference
    // of 20.
    EXPECT_NEAR(warp.Position(0, seam).y - warp.Position(1, seam).y, joined ? 0 : 20, 0.01) << text;
  }
}

}  // namespace
}  // namespace engine
