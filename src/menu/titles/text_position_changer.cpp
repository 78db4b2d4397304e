/*
 * Looks up a height by language and pack, writes it to the title's local y, and then gives some
 * titles a scale of their own and one of them a new bend. A cell of the table holds either a place
 * or a change. Without a row for the language or a column for the pack nothing is touched, the
 * scale included. ShadowTitle reads the place, scale and bend from the title a little later, so
 * they must be set by then.
 */
#include "menu/titles/text_position_changer.h"

#include <array>

#include "engine/locale/catalogue.h"
#include "engine/locale/language_table.h"
#include "menu/titles/rich_text_curve.h"

using namespace engine;

namespace {

// A local y to go to, or to move by. The empty one moves by nothing.
struct Height {
  float y = 0;
  bool isRelative = true;

  // An empty cell of the table comes here and leaves the title where it is. A plain 0 would take
  // the other constructor and put the title at y 0.
  constexpr Height() = default;
  // Not explicit, so that a bare number in the table becomes a place: 350 means y 350.
  constexpr Height(float absolute, bool relative = false) : y(absolute), isRelative(relative) {}
};

// For cells that start from the title's own height: By(-30) takes a title from y 340 to 310.
constexpr Height By(float change) { return {change, true}; }

// The columns of the table.
constexpr std::array<std::string_view, 9> kPacks{"sweets",    "space",      "christmas", "halloween",  "animals",
                                                 "dinosaurs", "fairyTales", "sea",       "professions"};

// clang-format off
const locale::LanguageTable<std::array<Height, kPacks.size()>> kHeights{
    {"ar",    {{     {},      {},     350,     340,     350,      {},      {},      {},     300}}},
    {"bg",    {{    350,     320,     300,     335,     340,      {},     355,      {},     345}}},
    {"ca",    {{     {},     280,     285,      {},      {},      {},     360,      {},      {}}}},
    {"cs",    {{    340,      {},     290,      {},      {},     350,     350,      {},     330}}},
    {"da",    {{By(-30),     320, By(250),      {},     270,      {},     335,      {},     350}}},
    {"de",    {{    350,     350,     325,      {},     290,      {},     350,      {},     300}}},
    {"el",    {{     {},     350,      {},     380,      {},      {},      {},     340,      {}}}},
    {"es",    {{    360,     310,     300,      {},     340,     360,     360,      {},     340}}},
    {"et",    {{    350,     320,     285,      {},     320,     340,     360,      {},     310}}},
    {"fi",    {{    330,     320,     280,      {},     315,     350,     320,      {},     310}}},
    {"fr",    {{     {},      {},     260,      {},      {},      {},      {},      {},      {}}}},
    {"he",    {{     {},     260,     320,     350,      {},     350,     320,     250,     310}}},
    {"hi",    {{    280,     300,     300,     320,     290,     320,     320,      {},     300}}},
    {"hr",    {{     {},      {},     285,      {},      {},      {},     325,      {},     350}}},
    {"hu",    {{    340,     300,      {},      {},      {},     340,      {},     340,     340}}},
    {"id",    {{    350,     340,     280,      {},     310,      {},     340,      {},     350}}},
    {"it",    {{    280,      {},     285,      {},     310,     350,     320,      {},      {}}}},
    {"ja",    {{     {},      {},     360,      {},     350,     300,      {},     270,     320}}},
    {"ko",    {{    300,      {},     360,     320,     300,     300,     330,     270,     290}}},
    {"lt",    {{    350,     350,     300,      {},     320,      {},     335,      {},      {}}}},
    {"lv",    {{     {},     330,     330,     320,     340,     340,     330,      {},      {}}}},
    {"ms",    {{    340,     320,     300,      {},     310,     340,     360,      {},     340}}},
    {"nb",    {{     {},     350,     240,      {},     270,      {},     330,      {},     300}}},
    {"nl",    {{    330,      {},     320,      {},     310,      {},     370,      {},     340}}},
    {"pl",    {{    340,     310,     330,      {},     350,      {},     330,     310,     300}}},
    {"pt",    {{    285,     300,     280,     345,      {},     350,     360,      {},      {}}}},
    {"pt-BR", {{    285,     300,     280,     345,     320,     350,     360,      {},     350}}},
    {"ro",    {{    350,     330,      {},     355,     350,     360,     360,     320,     340}}},
    {"ru",    {{    340,     320,      {},      {},     360,      {},     340,     300,      {}}}},
    {"sk",    {{    330,      {},     300,      {},      {},      {},      {},      {},     340}}},
    {"sl",    {{     {},     320,     280,     360,     300,     340,     350,     320,     310}}},
    {"sr",    {{     {},     320,     280,      {},     340,     360,     320,      {},     340}}},
    {"sv",    {{    280,     310,     240,      {},     280,     360,     325,      {},     300}}},
    {"th",    {{    340,     320,      {},     340,     280,     360,     345,      {},     300}}},
    {"tl",    {{    345,     350,     280,     300,     360,     340,     360,     315,     335}}},
    {"tr",    {{    330,     280,     285,     350,     360,      {},     360,     300,     350}}},
    {"uk",    {{    340,     320,     285,     340,      {},      {},     320,      {},     315}}},
    {"vi",    {{    300,     360,     330,     355,     365,     350,     355,     305,     340}}},
    {"zh-CN", {{    300,      {},     300,     320,     300,     300,      {},      {},     300}}},
    {"zh-TW", {{    290,      {},     300,     330,     300,     300,      {},      {},     290}}},
};
// clang-format on

}  // namespace

// Calling it again repeats a place without effect, but applies a relative height a second time.
void TextPositionChanger::CheckPacks() {
  const std::string code = locale::CurrentLanguageCode();
  const auto* row = kHeights.Find(code);
  const auto column = std::ranges::find(kPacks, packName);
  // The pack must match a column letter for letter: "fairytales" finds none, and the title keeps
  // its place, scale and bend.
  if (!row || column == kPacks.end()) return;
  // The position in kPacks is the index into the row, so both must keep the same order. For "vi"
  // and "sea" it is 7, which gives 305.
  const Height height = (*row)[column - kPacks.begin()];
  height.isRelative ? ChangePos(*packNameText, height.y) : ChangePosVector(*packNameText, height.y);
  // Runs after an empty cell too: a Romanian christmas title keeps its height but is still scaled
  // to 0.8.
  FitLongTitles(code);
}

void TextPositionChanger::FitLongTitles(const std::string& code) {
  if (code == "ro") ChangeScale(0.8f);
  // Only halloween grows here. A pack such as "sweets" falls through both tests to 0.75.
  if (code == "vi") ChangeScale(packName == "halloween" ? 1.1f : packName == "fairyTales" ? 0.8f : 0.75f);
  if (code == "tl" && packName == "fairyTales") {
    ChangeScale(1.5f);
    // Half the way to the arc, so the characters also lean by half the arc's angle. At 0.6 the
    // rectangle's width covers 108 of the half circle's 180 degrees.
    ChangeRichTextCurve(0.5f, 0.6f);
  }
}

void TextPositionChanger::ChangePosVector(Text& text, float YPosition) {
  // Passes the present x back, so that only the height changes.
  text.GetObject().SetLocalPosition({text.GetObject().LocalPosition().x, YPosition});
}

void TextPositionChanger::ChangePos(Text& text, float change) {
  ChangePosVector(text, text.GetObject().LocalPosition().y + change);
}

void TextPositionChanger::ChangeScale(float scaleValues) { packNameText->GetObject().SetScale(scaleValues); }

// Stores the values without building: on a text that is already bent they show only after the
// curve's next Build.
void TextPositionChanger::ChangeRichTextCurve(float force, float space) {
  auto& curve = packNameText->GetObject().Get<RichTextCurve>();
  curve.curveness = force;
  curve._space = space;
}
