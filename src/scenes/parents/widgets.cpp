/*
 * Makes the shared pieces of the parents' pages: columns, rows, cards, texts, icons and buttons.
 * Sizes go through a single LayoutElement per object, which the layout groups read, so pages give
 * few positions by hand. Links come in two kinds: tagged links inside a text, which StyleLinks
 * colours and OpenLinksOf makes tappable, and a whole button with one fixed link id.
 */
#include "scenes/parents/widgets.h"

#include "engine/core/resources.h"
#include "engine/locale/catalogue.h"
#include "parents/links/link_opener_rich_text.h"
#include "scenes/parents/parents_assets.h"
#include "toolkit/down_up_scaler.h"
#include "toolkit/sound_player.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitUIElements::UIKit;

VerticalLayoutGroup& MakeColumn(Object& object, float spacing, Edges padding) {
  auto& group = object.Add<VerticalLayoutGroup>();
  group.spacing = spacing;
  group.padding = padding;
  group.childForceExpandWidth = true;
  object.Rect();
  return group;
}

HorizontalLayoutGroup& MakeRow(Object& object, float spacing, Edges padding) {
  auto& group = object.Add<HorizontalLayoutGroup>();
  group.spacing = spacing;
  group.padding = padding;
  group.childAlignment = ChildAlignment::MiddleLeft;
  object.Rect();
  return group;
}

Object& AddColumn(Object& parent, std::string name, float spacing, Edges padding) {
  return MakeColumn(parent.AddChild(std::move(name)), spacing, padding).GetObject();
}

Object& AddRow(Object& parent, std::string name, float spacing, Edges padding) {
  return MakeRow(parent.AddChild(std::move(name)), spacing, padding).GetObject();
}

Image& AddCard(Object& parent, std::string name, Color color) {
  return AddBlock(parent, std::move(name), color, kCardRadius);
}

// Reusing an element that is there lets callers set one field at a time: a later FixSize keeps a
// flexibleWidth set before it.
LayoutElement& Element(Object& object) {
  object.Rect();
  auto* element = object.Find<LayoutElement>();
  return element ? *element : object.Add<LayoutElement>();
}

void FixSize(Object& object, Vec2 size) {
  LayoutElement& element = Element(object);
  element.minWidth = element.preferredWidth = size.x;
  element.minHeight = element.preferredHeight = size.y;
}

Object& ShareWidth(Object& object) {
  LayoutElement& element = Element(object);
  // A preferred width of zero stops long content from claiming more. Two such objects in a row
  // with 600 left get 300 each.
  element.minWidth = element.preferredWidth = 0;
  element.flexibleWidth = 1;
  return object;
}

Text& AddText(Object& parent, std::string name, std::string text, const TextStyle& style) {
  Text& label = AddLabel(parent, std::move(name), std::move(text), style.size, style.color);
  label.font.weight = style.weight;
  label.alignment = TextAlignment::Left;
  label.alignsToReadingSide = true;
  return label;
}

void OpenLinksOf(Text& text) {
  text.raycastTarget = true;
  text.GetObject().Add<::VTToolkitUtilities::VTToolkitUtilities::RichText::LinkOpenerRichText>();
  AddClickSound(text.GetObject());
}

// Walks from tag to tag and copies everything else as it stands. The style goes inside the link:
// colour and underline open right after the opening tag, and close in reverse order right before
// the closing one. Empty text gives an empty result.
std::string StyleLinks(std::string_view text) {
  // The colour is kAccent, spelled out for the markup.
  constexpr std::string_view kOpening = "<link=", kClosing = "</link>", kStyle = "<color=#6c55e0><u>";
  std::string styled;
  for (size_t at = 0; at < text.size();) {
    // npos is the largest size_t, so min picks the nearer tag, the only one left, or npos when
    // there is none.
    const size_t tag = std::min(text.find(kOpening, at), text.find(kClosing, at));
    const size_t tagEnd = tag == std::string_view::npos ? tag : text.find('>', tag);
    // Ends the walk both when no tag is left and when a tag lacks its '>', and copies the rest
    // unchanged.
    if (tagEnd == std::string_view::npos) return styled.append(text.substr(at));
    const bool opens = text.substr(tag).starts_with(kOpening);
    styled.append(text.substr(at, tag - at)).append(opens ? "" : "</u></color>");
    styled.append(text.substr(tag, tagEnd + 1 - tag)).append(opens ? kStyle : "");
    at = tagEnd + 1;
  }
  return styled;
}

std::string LinkedText(std::string_view term) { return StyleLinks(locale::Translate(term)); }

std::string TranslatePart(std::string_view term, std::string_view part) {
  return locale::Translate(std::string(term) + std::string(part));
}

Image& AddIcon(Object& parent, std::string_view icon, Color tint) {
  Image& image = AddImage(parent, "icon", "parents/" + std::string(icon), tint);
  image.preserveAspect = true;
  FixSize(image.GetObject(), image.sprite.Size());
  return image;
}

void AddBadge(Object& parent, std::string_view icon, Color color) {
  Object& tile = AddBlock(parent, "badge", color, 22).GetObject();
  FixSize(tile, {80, 80});
  AddIcon(tile, icon, kWhite);
}

void AddClickSound(Object& object) { object.Add<SoundPlayer>()._uiSounds = Resources::Load<UIKitSounds>(kUiSounds); }

Button& MakePressable(Graphic& face) {
  face.raycastTarget = true;
  auto& button = face.GetObject().Add<Button>();
  AddClickSound(face.GetObject());
  return button;
}

Button& AddPill(Object& parent, std::string name, std::string label, std::string_view icon) {
  constexpr float kHeight = 76;
  // A radius of half the height, 38, makes the ends full semicircles.
  Image& face = AddBlock(parent, std::move(name), kAccent, kHeight / 2);
  Object& pill = face.GetObject();
  // No width is set, so padding and contents decide it: 36 + label + 36 without an icon, and 24 +
  // icon + 14 + label + 36 with one.
  MakeRow(pill, 14, {.left = icon.empty() ? 36.f : 24.f, .right = 36});
  Element(pill).minHeight = Element(pill).preferredHeight = kHeight;
  if (!icon.empty()) AddIcon(pill, icon, kWhite);
  ShrinkToFit(AddText(pill, "label", std::move(label), {28, FontWeight::ExtraBold, kWhite})).wordWrap = false;
  Button& button = MakePressable(face);
  pill.Add<VantoroUtils::VTToolkitUtilities::AppUtils::Engine::DownUpScaler>();
  return button;
}

LinkOpener& OpenOnClick(Button& button, std::string linkId) {
  auto& opener = button.GetObject().Add<LinkOpener>();
  // The id is copied into the handler, as the parameter is gone by the time of a click. The opener
  // sits on the button's own object, so the captured reference lasts as long as the button.
  button.onClick.Add(opener, [&opener, linkId] { opener.OnButtonClick(linkId); });
  return opener;
}

}  // namespace parents_ui
