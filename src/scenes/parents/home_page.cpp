/*
 * Lays out the home page: two columns in which picture blocks and text blocks alternate, with a
 * footer below. BuildHomePage makes a fixed number of pairs, shows those that have built-in
 * content, switches the others off and hands them all to the HomeFiller in two lists, where equal
 * indexes belong together. A picture block is a swipeable gallery with arrows; a text block holds
 * a heading, a paragraph and two buttons.
 */
#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/locale/catalogue.h"
#include "engine/render/canvas.h"
#include "parents/for_parents_settings.h"
#include "parents/layout/two_one_columns_adjuster.h"
#include "parents/pages/gallery_swipe.h"
#include "parents/pages/home_filler.h"
#include "scenes/kit/buttons.h"
#include "scenes/parents/page_frame.h"
#include "scenes/parents/pages.h"
#include "scenes/parents/parents_assets.h"
#include "toolkit/swipeable_gallery.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;
using VantoroUtils::VTToolkitUtilities::AppUtils::Engine::SwipeableGallery;

namespace {

// As many products as the service can show.
constexpr size_t kSlots = 8;
// Both kinds of block prefer this height, so a picture lines up with its text in the other column.
// The bottom padding of 48 is part of it, which leaves 400 for the content.
constexpr float kRowHeight = 448;
constexpr Edges kBlockPadding{.bottom = 48};

// The built-in texts are the terms "<term>-heading" and "<term>-text".
struct Block {
  std::string_view term;
  // File names under "parents/", one for each slide.
  std::vector<std::string> pictures;
  bool offersMoreGames = false;
};

// The position in this table is the slot on the page, so moving a row also changes the column in
// which its picture stands.
const Block kBuiltInBlocks[] = {
    {"home-dots", {"step-dots"}},
    {"home-scratch", {"step-scratch"}},
    {"home-puzzle", {"step-puzzle"}},
    {"home-worlds", {"worlds-land", "worlds-sea", "worlds-space"}, true},
};
const Block kSpareBlock{"", {"worlds-land"}};

// The direction is -1 for back and 1 for forward. It also turns the offset inwards: -52 * -1 = 52
// to the right of the left edge, and -52 * 1 = -52 to the left of the right edge.
void AddArrow(Object& navigation, SwipeableGallery& gallery, int direction) {
  const bool back = direction < 0;
  Object& holder = navigation.AddChild(back ? "left" : "right");
  holder.Rect().Place(back ? kLeft : kRight, {-52.f * float(direction), 0}, {88, 88});
  Button& button =
      AddButton(holder, back ? "previous-picture" : "next-picture", back ? "ui/arrow-left" : "ui/arrow-right");
  button.GetObject().Rect().Stretch();
  // The direction is copied because the parameter is gone by the time of a click. The gallery is
  // held by reference and has to exist for as long as the button can be pressed.
  button.onClick.Add(gallery, [&gallery, direction] { gallery.Move(direction); });
  AddClickSound(button.GetObject());
}

Object& AddImageBlock(Object& column, const Block& content) {
  Object& block = AddColumn(column, "ImageBlock", 0, kBlockPadding);
  Element(block).preferredHeight = kRowHeight;
  // Keeps the block from taking spare height in its column; inside it, the frame takes all that
  // the padding leaves.
  Element(block).flexibleHeight = 0;
  Object& frame = block.AddChild("frame");
  Element(frame).flexibleHeight = 1;

  Object& object = frame.AddChild("gallery");
  object.Rect().Stretch();
  object.Add<RectMask>();
  object.Add<Pages::GallerySwipe>();
  auto& gallery = object.Add<SwipeableGallery>();
  // Slides are spaced by their pictures' width, and a small picture is drawn larger than it is.
  gallery._padding = 700;
  for (const std::string& picture : content.pictures) gallery._images.push_back(Sprite::Load("parents/" + picture));

  // The strip is added before the navigation, so that the arrows lie over the slides.
  gallery._container = object.AddChild("strip");
  gallery._container->Rect().Stretch();
  // One slide object is made however many pictures there are. The pictures themselves are in
  // _images, three of them for "home-worlds".
  Image& slide = AddCard(*gallery._container, "slide");
  slide.preserveAspect = slide.raycastTarget = true;
  gallery._navigation = object.AddChild("navigation");
  gallery._navigation->Rect().Stretch();
  for (const int direction : {-1, 1}) AddArrow(*gallery._navigation, gallery, direction);
  return block;
}

// One address for each store under a single id, which has to equal the id that AddTextBlock gives
// to OpenOnClick.
LinkOpener::LinkDictionary MoreGamesLink() {
  return {.LinkId = "more_games",
          .AppleLink = Settings::Current().site + LinkOpener::GetDomain(),
          .GoogleLink = "market://search?q=pub:Vantoro",
          .AmazonLink = "amzn://apps/android?s=Vantoro"};
}

Object& AddTextBlock(Object& column, const Block& content) {
  Object& block = column.AddChild("TextBlock");
  auto& group = MakeColumn(block, 14, kBlockPadding);
  group.childForceExpandWidth = false;
  group.childAlignment = ChildAlignment::MiddleLeft;
  Element(block).preferredHeight = kRowHeight;

  // A heading and its paragraph wrap at the size of the others, and their block grows with them: a heading shrunk to
  // one line came out smaller than the paragraph below it.
  AddText(AddColumn(block, "heading"), "text", TranslatePart(content.term, "-heading"), kHeading);
  AddText(AddColumn(block, "paragraph", 0, {.bottom = 10}), "text", TranslatePart(content.term, "-text"), kBody);
  // Both buttons are made for every block and merely switched on or off. At the start the plain
  // one shows only where offersMoreGames is set, and the one with an icon is hidden everywhere,
  // with no label and no link set here.
  Button& plain = AddPill(block, "promo-button", locale::Translate("more-games"));
  OpenOnClick(plain, "more_games")._linkDictionaries = {MoreGamesLink()};
  plain.GetObject().SetActive(content.offersMoreGames);
  AddPill(block, "promo-icon-button", "", "globe").GetObject().SetActive(false).Add<LinkOpener>();
  return block;
}

}  // namespace

Object& BuildHomePage(Object& viewport) {
  Object& page = AddPage(viewport, "home-page", locale::kAppNameTerm);
  page.Add<Pages::PageSetup>();
  Object& columns = AddRow(page, "columns", 40);
  auto& adjuster = columns.Add<TwoOneColumnsAdjuster>();
  adjuster._switchThreshold = 800;
  adjuster._leftContainer = ShareWidth(AddColumn(columns, "left"));
  adjuster._rightContainer = ShareWidth(AddColumn(columns, "right"));

  auto& filler = page.Add<Pages::HomeFiller>();
  filler._remoteContent = Resources::Load<Pages::ProductsContent>(kProductsContent);
  Object* sides[] = {adjuster._leftContainer.Get(), adjuster._rightContainer.Get()};
  for (size_t slot = 0; slot < kSlots; ++slot) {
    // Slot 0 puts its picture on the left and its text on the right, slot 1 the other way round,
    // and so on. Slots 4 to 7 are past the four built-in blocks: they take the spare content and
    // start inactive, but still go into both lists so that the indexes keep matching.
    const bool builtIn = slot < std::size(kBuiltInBlocks);
    const Block& content = builtIn ? kBuiltInBlocks[slot] : kSpareBlock;
    filler._imageBlocks.emplace_back(AddImageBlock(*sides[slot % 2], content).SetActive(builtIn));
    filler._textBlocks.emplace_back(AddTextBlock(*sides[1 - slot % 2], content).SetActive(builtIn));
  }
  AddFooter(page);
  return page;
}

}  // namespace parents_ui
