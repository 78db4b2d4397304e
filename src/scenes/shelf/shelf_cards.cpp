/*
 * Builds the shelf's cards in four formats from constant tables of measures. AddCard makes the
 * parts that all four have and wires them into a ShelfItem, and AddBanner adds the featured line,
 * a starting picture and the app's name as title. The other texts start empty and the button
 * starts hidden, so a new small or large card shows no words yet.
 */
#include "scenes/shelf/shelf_cards.h"

#include "engine/locale/catalogue.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "shelf/shelf_item.h"

using namespace engine;
using EngineUtils::Shelf::ShelfItem;

namespace {

constexpr Color kSoftInk = Color::Hex(0x6a6490);
constexpr Color kActionColor = Color::Hex(0x25a548);
constexpr Color kFeaturedColor = Color::Hex(0xf0741c);
constexpr float kCardRadius = 34;
// How far a long text may shrink before it ends in dots.
constexpr float kLeastTextShare = 0.72f;

// From the card's upper left corner, downwards.
struct Box {
  float left = 0, top = 0, width = 0, height = 0;
};

struct Line {
  Box box;
  float fontSize = 0;
};

struct CardLayout {
  Vec2 size;
  Box picture;
  float pictureRadius;
  // The small and large cards leave featured at zero, since only AddBanner reads it.
  Line featured, title, description;
  Box button;
};

constexpr CardLayout kSmallCard{
    .size = kSmallCardSize,
    .picture = {20, 20, 170, 170},
    .pictureRadius = 36,
    .title = {{208, 14, 283, 44}, 31},
    .description = {{208, 58, 283, 62}, 22},
    .button = {208, 128, 220, 62},
};
// The numbers depend on each other: 30 + 278 + 30 is the card's height of 338, the texts end 30
// before the right edge at 342 + 548 = 890, and the button's bottom, 208 + 100 = 308, is level
// with the picture's.
constexpr CardLayout kLargeCard{
    .size = {920, 338},
    .picture = {30, 30, 278, 278},
    .pictureRadius = 58,
    .title = {{342, 24, 548, 70}, 52},
    .description = {{342, 96, 548, 100}, 35},
    .button = {342, 208, 360, 100},
};
constexpr CardLayout kWideBanner{
    .size = kWideBannerSize,
    .picture = {20, 20, 668, 326},
    .pictureRadius = 22,
    .featured = {{712, 18, 302, 40}, 27},
    .title = {{712, 54, 302, 88}, 42},
    .description = {{712, 142, 302, 114}, 25},
    .button = {712, 264, 302, 82},
};
// Here the words go below the picture, which ends at 24 + 426 = 450. The description ends at 40 +
// 510 = 550 so that the button fits beside it from 576 on.
constexpr CardLayout kTallBanner{
    .size = kTallBannerSize,
    .picture = {24, 24, 872, 426},
    .pictureRadius = 22,
    .featured = {{40, 468, 840, 50}, 34},
    .title = {{40, 514, 840, 84}, 62},
    .description = {{40, 604, 510, 150}, 34},
    .button = {576, 638, 310, 110},
};

void Put(Object& object, const Box& box) {
  const Vec2 size{box.width, box.height};
  // Place is given the centre, with y pointing up, so half the size is added and the downward
  // distance negated. The small card's button {208, 128, 220, 62} gets its centre at {318, -159}.
  object.Rect().Place(kTopLeft, {box.left + size.x / 2, -box.top - size.y / 2}, size);
}

Text& AddLine(Object& card, std::string name, const Line& line, Color color, TextAlignment alignment) {
  Text& text = AddLabel(card, std::move(name), "", line.fontSize, color);
  Put(text.GetObject(), line.box);
  // The service's texts are no markup.
  text.richText = false;
  text.alignment = alignment;
  return ShrinkToFit(text, kLeastTextShare);
}

Image& AddPicture(Object& card, const CardLayout& layout) {
  Image& picture = AddBlock(card, "picture", kWhite, layout.pictureRadius);
  Put(picture.GetObject(), layout.picture);
  picture.preserveAspect = true;
  return picture;
}

Object& AddActionButton(ShelfItem& item, const Box& box) {
  Button& button = AddTextButton(item.GetObject(), "get-now", "", {box.width, box.height});
  button.onClick.Add(item, &ShelfItem::OnGetNowButtonPressed);
  Object& object = button.GetObject();
  Put(object, box);
  object.Get<Image>().color = kActionColor;
  // Looked up under the name that AddTextButton gave it, so the renaming has to come after.
  Object& label = *object.FindChild("label");
  label.name = "Text";
  // Ties the largest letters to the button's height: 44 for a button 100 high, about 27 for one of
  // 62.
  label.Get<Text>().fontSizeMax = box.height * 0.44f;
  return object.SetActive(false);
}

ShelfItem& AddCard(Object& parent, std::string name, const CardLayout& layout) {
  Object& card = parent.AddChild(std::move(name));
  card.Rect().Place(kCenter, {}, layout.size);
  // The shadow is added before the face, so that the face covers it and just a strip 6 high shows
  // below.
  AddBlock(card, "shadow", kDeepInk.WithAlpha(0.12f), kCardRadius).GetObject().Rect().anchoredPosition.y = -6;
  AddBlock(card, "face", kWhite, kCardRadius);

  auto& item = card.Add<ShelfItem>();
  item.icon = AddPicture(card, layout);
  item.title = AddLine(card, "title", layout.title, kDeepInk, TextAlignment::Left);
  item.description = AddLine(card, "description", layout.description, kSoftInk, TextAlignment::TopLeft);
  item.getNowButton = AddActionButton(item, layout.button);
  item.clickSound = AudioClip::Load("sounds/click");
  item.usedFontForAll = {FontWeight::Bold, Typeface::Rounded};
  item.usedFontForThai = {FontWeight::Bold, Typeface::LoopedThai};
  return item;
}

Object& AddBanner(Object& parent, std::string name, const CardLayout& layout) {
  ShelfItem& item = AddCard(parent, std::move(name), layout);
  item.featuredText = AddLine(item.GetObject(), "featured", layout.featured, kFeaturedColor, TextAlignment::Left);
  item.icon->sprite = Sprite::Load("ui/shelf-banner");
  item.title->text = locale::Translate(locale::kAppNameTerm);
  return item.GetObject();
}

}  // namespace

// Small and large cards carry the same object name, and so do the two banners, so a lookup by name
// works for either format.
Object& AddSmallCard(Object& parent) { return AddCard(parent, "shelf-item", kSmallCard).GetObject(); }
Object& AddLargeCard(Object& parent) { return AddCard(parent, "shelf-item", kLargeCard).GetObject(); }
Object& AddWideBanner(Object& parent) { return AddBanner(parent, "big-banner", kWideBanner); }
Object& AddTallBanner(Object& parent) { return AddBanner(parent, "big-banner", kTallBanner); }
