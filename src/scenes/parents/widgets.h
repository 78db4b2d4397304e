#pragma once

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "parents/links/link_opener.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

namespace parents_ui {

// The look of the parents' area, and the pieces that its pages are built from. Everything sizes itself by layout.

using VTToolkitUtilities::VTToolkitUtilities::AppUtils::Engine::LinkOpener;

inline constexpr engine::Color kPaper = engine::Color::Hex(0xf4f2fc);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x5a5480);
inline constexpr engine::Color kPaleAccent = engine::Color::Hex(0xe4defb);
inline constexpr engine::Color kMenuColor = engine::Color::Hex(0x4f3fb8);
// The tiles of the badges, and what shares a badge's colour.
inline constexpr engine::Color kOrange = engine::Color::Hex(0xff9233);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x3fbf5f);
inline constexpr engine::Color kBlue = engine::Color::Hex(0x3b9cf5);
inline constexpr engine::Color kPink = engine::Color::Hex(0xf0569b);
inline constexpr float kCardRadius = 28;

struct TextStyle {
  float size;
  engine::FontWeight weight;
  engine::Color color;
};
inline constexpr TextStyle kTitle{54, engine::FontWeight::Black, kDeepInk};
inline constexpr TextStyle kHeading{40, engine::FontWeight::ExtraBold, kDeepInk};
inline constexpr TextStyle kRowLabel{32, engine::FontWeight::Bold, kDeepInk};
inline constexpr TextStyle kBody{28, engine::FontWeight::SemiBold, kSoftInk};
inline constexpr TextStyle kSmallPrint{25, engine::FontWeight::SemiBold, kSoftInk};

// A column stretches its children to its width; a row centres them on its height.
engine::VerticalLayoutGroup& MakeColumn(engine::Object& object, float spacing = 0, engine::Edges padding = {});
engine::HorizontalLayoutGroup& MakeRow(engine::Object& object, float spacing = 0, engine::Edges padding = {});
engine::Object& AddColumn(engine::Object& parent, std::string name, float spacing = 0, engine::Edges padding = {});
engine::Object& AddRow(engine::Object& parent, std::string name, float spacing = 0, engine::Edges padding = {});
engine::Image& AddCard(engine::Object& parent, std::string name, engine::Color color = engine::kWhite);

// The object's layout element, added if there is none.
engine::LayoutElement& Element(engine::Object& object);
void FixSize(engine::Object& object, engine::Vec2 size);
// Takes an equal share of the width that the others leave, whatever it holds.
engine::Object& ShareWidth(engine::Object& object);

// Left-aligned, or right-aligned where a paragraph reads from the right.
engine::Text& AddText(engine::Object& parent, std::string name, std::string text, const TextStyle& style);
// Makes the text's links answer taps.
void OpenLinksOf(engine::Text& text);
// Gives the links of a text the look of links.
std::string StyleLinks(std::string_view text);
// The text of a catalogue term, with its links styled.
std::string LinkedText(std::string_view term);
// The text of the term "<term><part>", such as "about-ages" "-heading".
std::string TranslatePart(std::string_view term, std::string_view part);

// A picture of assets/drawings/parents, at its own size.
engine::Image& AddIcon(engine::Object& parent, std::string_view icon, engine::Color tint);
// A white icon on a coloured tile.
void AddBadge(engine::Object& parent, std::string_view icon, engine::Color color);

void AddClickSound(engine::Object& object);
// Makes the graphic a button that clicks and darkens under the finger.
engine::Button& MakePressable(engine::Graphic& face);
// Its children are the icon, if it has one, and the label.
engine::Button& AddPill(engine::Object& parent, std::string name, std::string label, std::string_view icon = {});
// The opener owns the handler.
LinkOpener& OpenOnClick(engine::Button& button, std::string linkId);

}  // namespace parents_ui
