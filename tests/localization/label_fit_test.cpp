#include <gmock/gmock.h>

#include "engine/locale/catalogue.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"
#include "support/game_test.h"

using namespace engine;

namespace {

constexpr float kRounding = 0.5f;

// The clusters of each line, from left to right.
std::vector<std::vector<const Cluster*>> LinesOf(const TextLayout& layout) {
  std::vector<std::vector<const Cluster*>> lines;
  for (const Cluster& cluster : layout.clusters) {
    if (lines.empty() || lines.back().front()->baseline != cluster.baseline) lines.emplace_back();
    lines.back().push_back(&cluster);
  }
  return lines;
}

bool Holds(Vec2 room, Vec2 size) { return size.x <= room.x + kRounding && size.y <= room.y + kRounding; }

// Whether the label would fit its box on one line at the least size that it may take.
bool FitsOnOneLine(const Text& label, Vec2 room) {
  TextFormat oneLine = label;
  oneLine.fontSize = label.autoSize ? label.fontSizeMin : label.fontSize;
  oneLine.autoSize = oneLine.wordWrap = false;
  return Holds(room, MeasureText(oneLine, std::numeric_limits<float>::infinity(), locale::CurrentLanguageCode()));
}

// What is wrong with how a label sits in its box: empty when it shows whole and within the box, on one line if
// shrinking lets it, and otherwise broken only where a blank stands. (In Vietnamese a blank parts syllables, and in
// Chinese and Japanese nothing parts words, so one line is the only safe way.) A line that goes on is broken at its
// logical end, which is its left one in a text that reads from the right.
std::string Misfit(Text& label) {
  const TextLayout& layout = label.Layout();
  const Vec2 room = label.LocalBounds().Size();
  if (layout.truncated) return "is cut short";
  if (!Holds(room, layout.size)) return "sticks out of its box";
  if (layout.lineCount > 1 && FitsOnOneLine(label, room)) return "breaks although it would fit on one line";
  bool fromTheRight = false;
  for (std::string_view rest = label.text; !rest.empty();) fromTheRight |= IsRightToLeft(TakeCharacter(rest));
  const auto lines = LinesOf(layout);
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const Cluster& end = fromTheRight ? *lines[i].front() : *lines[i].back();
    if (!end.glyphs.empty()) return fmt::format("breaks inside a word after line {} of {}", i + 1, lines.size());
  }
  return "";
}

// What a phone set to that language reports.
std::string DeviceTag(std::string_view code) {
  if (code == "zh-TW") return "zh-Hant-TW";
  if (code == "pt") return "pt-PT";
  return std::string(code);
}

class LabelFitTest : public GameTest {
 protected:
  // The labels of the open scene whose paths end in one of `names`, each of which has to name some.
  static void Check(std::string_view code, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      int found = 0;
      for (Text* label : Scenes::FindAll<Text>()) {
        const std::string path = label->GetObject().Path();
        if (label->text.empty() || !path.ends_with(name)) continue;
        ++found;
        EXPECT_EQ(Misfit(*label), "") << code << " " << path << ": \"" << label->text << "\"";
      }
      EXPECT_GT(found, 0) << name;
    }
  }
  void Visit(const std::string& scene) {
    Scenes::Load(scene);
    StepSeconds(1.5f);
  }
  void OpenTheParentsPage(const char* page) {
    // An upright screen keeps the menu in a panel that slides in.
    if (!Scenes::FindObject(page)) Tap(Named("menu-button"));
    StepSeconds(0.5f);
    Check(locale::CurrentLanguageCode(), {"name"});
    Tap(Named(page));
    StepSeconds(0.5f);
  }
};

TEST_F(LabelFitTest, EveryLabelOfEveryLanguageShowsWholeAndBreaksOnlyBetweenWords) {
  for (const auto& [width, height] : {std::pair{2400, 1080}, {1440, 1080}, {1080, 1920}}) {
    settings.width = width;
    settings.height = height;
    for (const locale::Language& language : locale::Languages()) {
      const std::string_view code = language.code;
      SCOPED_TRACE(fmt::format("{} at {}x{}", code, width, height));
      settings.locale = DeviceTag(code);
      Start("ForParents");
      ASSERT_EQ(locale::CurrentLanguageCode(), code);
      OpenTheParentsPage("Settings");
      Check(code, {"/title", "privacy-policy", "terms-of-use", "contact-us", "rate-us", "label/text", "label/hint"});
      OpenTheParentsPage("Home");
      Check(code, {"promo-button/label"});

      Visit("MainMenu_Remaster");
      Check(code, {"parents-button/label"});
      PressBack();
      StepSeconds(1);
      Check(code, {"quit-title", "caption"});
      PressBack();
      StepSeconds(1);
      Tap(Named("parents-button"));
      StepSeconds(1);
      Check(code, {"Parental Gate/popup/title"});
      Visit("ShelfScene");
      Check(code, {"heading"});
    }
  }
}

}  // namespace
