/*
 * Parses markup into styled characters and checks both the text that remains and the style on each
 * character. Malformed tags stay as text, closing tags restore the style outside them, and links
 * are collected apart, with characters pointing to them. The 40 passed throughout is the size that
 * scales are relative to.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include "engine/text/unicode.h"

namespace engine {
namespace {

std::string Shown(const StyledText& text) {
  std::string shown;
  for (const StyledCharacter& character : text.characters) AppendUtf8(shown, character.code);
  return shown;
}

TEST(Markup, ShowsWhateverIsNotAWellFormedTag) {
  using namespace std::string_view_literals;
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<B>one</b><br>two", "one\ntwo"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<<b>a<b", "<a<b"},
      {"<blink>a<>", "<blink>a<>"},
      {"<color=#12345>a<size=nan><alpha=#-1>", "<color=#12345>a<size=nan><alpha=#-1>"},
      {"</color></size></link>a", "a"},
      {"a\xFF\xC0\x80z\xE2\x82", "a\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFD"},
      {"a\r\n\tb\x1B", "a\n b"},
      {"a\0b"sv, "a\uFFFDb"},
  };
  for (const auto& [source, shown] : cases) EXPECT_EQ(Shown(ParseMarkup(source, 40)), shown) << source;
  EXPECT_EQ(Shown(ParsePlainText("<b>a")), "<b>a");
  // Twice the allowed length goes in, and the surplus is dropped rather than the whole text
  // refused.
  EXPECT_EQ(ParseMarkup(std::string(2 * kMaxTextLength, '<'), 40).characters.size(), kMaxTextLength);
}

TEST(Markup, ClosingATagBringsBackTheOuterStyle) {
  const auto text = ParseMarkup("<color=red><size=20>a<#00FF0080><size=+40><b>b</b></size></color>c</color>d", 40);
  // Indices count shown characters: a, b, c, d. A relative size starts from the base and not from
  // the enclosing tag: +40 gives 80 / 40 = 2, though size 20 is around it. Closing it returns to
  // 20 / 40 = 0.5.
  const auto style = [&](int index) { return text.characters.at(index).style; };
  EXPECT_EQ(style(1).color, (Color32{0, 255, 0, 128}));
  EXPECT_EQ(style(1).scale, 2);
  EXPECT_TRUE(style(1).bold);
  EXPECT_EQ(style(2).color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(style(2).scale, 0.5f);
  EXPECT_FALSE(style(2).bold);
  EXPECT_FALSE(style(3).color);
}

TEST(Markup, DimmingALinkLeavesTheTextAfterItAlone) {
  const auto text = ParseMarkup("<link=\"https://a.example/?b=c\"><u><alpha=#BB>né</u></link>.", 40);
  ASSERT_EQ(text.links.size(), 1u);
  EXPECT_EQ(text.links[0].id, "https://a.example/?b=c");
  EXPECT_EQ(text.links[0].text, "né");
  // Index 1 is "é", one character in two bytes. No tag ends the alpha, so it is the closing link
  // that brings back 255 for the full stop.
  EXPECT_EQ(text.characters.at(1).style.alpha, 0xBB);
  EXPECT_EQ(text.characters.at(2).style.alpha, 255);
  EXPECT_EQ(text.characters.at(2).style.link, kNoLink);
}

}  // namespace
}  // namespace engine
