/*
 * Builds the object trees of the shelf's pages and returns references to the parts that the scene
 * builders fill or connect. Each page starts from AddPageRoot, and its grid sits in a column that
 * grows with its children while a mask clips it to the view. The order of the calls matters, since
 * the column stacks its children in the order in which they were added. The upright banner and the
 * loading layer are extras for a page that already stands.
 */
#include "scenes/shelf/shelf_pages.h"

#include "engine/locale/catalogue.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "scenes/shelf/shelf_cards.h"
#include "toolkit/device_info.h"

using namespace engine;
using EngineUtils::DeviceInfo;

namespace {

// Two small cards and their margins.
constexpr float kListWidth = 1084;
constexpr float kSideBySideWidth = kTallBannerSize.x + kListWidth;
constexpr float kHeadingHeight = 170;
constexpr float kCloseSize = 120;
constexpr float kHeadlineSize = 80;
constexpr float kLeastHeadlineShare = 0.25f;

// A canvas at least that wide, and in it an object that fills it.
Object& AddPageRoot(std::string canvasName, float leastWidth) {
  Object& canvas = Object::Create(std::move(canvasName));
  MakeCanvas(canvas);
  KeepWidth(canvas, leastWidth);
  Object& root = canvas.AddChild("shelf");
  root.Rect().Stretch();
  return root;
}

Text& AddHeadline(Object& parent, std::string_view term) {
  Text& text =
      ShrinkToFit(AddLabel(parent, "heading", locale::Translate(term), kHeadlineSize, kWhite), kLeastHeadlineShare);
  text.font.weight = FontWeight::Black;
  text.material = {.outlineWidth = 0.11f, .outlineColor = kSkyInk};
  return text;
}

// Narrow enough to leave room for the close button on an upright phone.
Object& AddHeading(Object& parent) {
  Object& heading = AddHeadline(parent, "more-games").GetObject();
  heading.Rect().Place(kTop, {0, -kHeadingHeight / 2}, {560, kHeadingHeight - 40});
  return heading;
}

// Makes `view` scroll, and returns the column that it moves.
VerticalLayoutGroup& AddScrollingColumn(Object& view) {
  view.Add<Image>(kClear);
  view.Add<RectMask>();
  Object& content = view.AddChild("content");
  content.Rect().Place(kTop, {}, {kListWidth, 0}).Pivot(kTop);
  // The content starts with no height. The fitter gives it the height its children prefer, and
  // that is the length to scroll.
  content.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  view.Add<ScrollRect>().content = content.Rect();
  auto& column = content.Add<VerticalLayoutGroup>();
  column.childAlignment = ChildAlignment::UpperCenter;
  // Children keep the widths that they bring, so AddGrid has to set its own.
  column.childControlWidth = false;
  column.padding.bottom = 40;
  return column;
}

// A column gives its children the height that they ask for.
Object& KeepHeight(Object& object) {
  object.Add<LayoutElement>().preferredHeight = object.Rect().Height();
  return object;
}

Object& AddGrid(Object& column) {
  Object& object = column.AddChild("all-games");
  object.Rect().sizeDelta.x = kListWidth;
  auto& grid = object.Add<GridLayoutGroup>();
  grid.fixedColumnCount = 2;
  grid.cellSize = kSmallCardSize;
  // Two cards and the gap take 507 + 24 + 507 = 1038, the width of the wide banner. With 25 on the
  // left, 21 of the list's 1084 are left over on the right.
  grid.spacing = {24, 24};
  grid.padding.left = 25;
  return object;
}

Button& AddCloseButton(Object& root) {
  Button& button = AddButton(root, "close", "ui/close");
  button.GetObject().Rect().Place(kTopRight, {-20, -20}, Vec2(kCloseSize)).Pivot(kTopRight);
  return button;
}

}  // namespace

ShelfPage AddSideBySidePage(std::string canvasName) {
  Object& root = AddPageRoot(std::move(canvasName), kSideBySideWidth + 100);
  AddHeading(root);
  const float top = -kHeadingHeight - 20;
  Object& banner = AddTallBanner(root);
  // Banner and list are 920 + 1084 = 2004 wide together and sit 12 to the right of centre: the
  // banner runs from -990 to -70, the list from -70 to 1014.
  banner.Rect().Place(kTop, {12 - kSideBySideWidth / 2, top}, kTallBannerSize).Pivot(kTopLeft);

  Object& view = root.AddChild("list");
  // Anchored from the bottom middle to the top middle, so the height follows the canvas and the x
  // offsets below count from its centre.
  view.Rect().anchorMin = kBottom;
  view.Rect().anchorMax = kTop;
  view.Rect().SetOffsets({kSideBySideWidth / 2 - kListWidth + 12, 0}, {kSideBySideWidth / 2 + 12, top});
  return {root, banner, AddGrid(AddScrollingColumn(view).GetObject()), AddCloseButton(root)};
}

ShelfPage AddColumnPage(std::string canvasName) {
  Object& root = AddPageRoot(std::move(canvasName), kListWidth);
  Object& view = root.AddChild("list");
  view.Rect().Stretch();
  VerticalLayoutGroup& layout = AddScrollingColumn(view);
  layout.padding.top = layout.spacing = 22;
  // The close button is twice its size on an upright phone.
  if (!DeviceInfo::IsIpad() && !DeviceInfo::IsDeviceLandscape()) layout.padding.top = layout.spacing = 66;
  Object& column = layout.GetObject();
  KeepHeight(AddHeading(column));
  // Braced initialisers run from left to right: the banner enters the column ahead of the grid,
  // and the close button becomes the root's last child, after the view.
  return {root, KeepHeight(AddWideBanner(column)), AddGrid(column), AddCloseButton(root)};
}

Object& AddUprightBanner(Object& wideBanner) {
  Object& banner = AddTallBanner(*wideBanner.Parent());
  // Takes the wide banner's place between heading and grid, so that one must already be in its
  // column.
  banner.SetSiblingIndex(wideBanner.SiblingIndex());
  return KeepHeight(banner).SetActive(false);
}

Object& AddLoadingLayer(Object& root) {
  Image& veil = AddBlock(root, "loading", kWhite.WithAlpha(0.7f));
  // Touches on the veil stop there and do not reach the page, so add it after the page's other
  // parts.
  veil.raycastTarget = true;
  AddHeadline(veil.GetObject(), "loading");
  return veil.GetObject();
}
