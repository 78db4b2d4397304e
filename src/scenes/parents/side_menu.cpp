/*
 * Builds the frame around the parents' pages: a bar across the top, a side panel with a back row
 * and a scrolling item list, and a dark fade. References to the parts go into a MenuAdjuster on
 * the panel and into the controller. The bar's menu button and the fade both call SwitchMenu,
 * while the back buttons of bar and panel both call OnBackButtonClick. The list starts empty, and
 * the controller receives BuildMenuItem as the template for its items.
 */
#include "scenes/parents/side_menu.h"

#include "engine/locale/catalogue.h"
#include "engine/render/canvas.h"
#include "scenes/kit/buttons.h"
#include "scenes/parents/widgets.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;

namespace {

// Lengths are those of a tablet's column; everywhere else the menu is scaled down.
constexpr float kItemSize = 140;
// With these two the marker of the shown page meets the menu's right edge on every screen.
constexpr float kListMargin = 18;
constexpr float kListPadding = 14;
constexpr float kTopBarHeight = 128;
constexpr Color kChosenIcon = Color::Hex(0xffd95a);

Object& AddName(Object& item, std::string name, float size, TextAlignment alignment) {
  Text& text = ShrinkToFit(AddLabel(item, std::move(name), "", size, kWhite), 0.6f);
  text.alignment = alignment;
  return text.GetObject();
}

// Everything of an item but its icon.
MenuItemAdjuster& AddItem(Object& parent, std::string name, float nameWidth) {
  Object& object = parent.AddChild(std::move(name));
  object.Rect().sizeDelta = Vec2(kItemSize);
  auto& item = object.Add<MenuItemAdjuster>();
  item._pointer = AddBlock(object, "pointer", kWhite.WithAlpha(0.18f), MenuItemAdjuster::s_menuCornersRadius);
  // The marker starts hidden. Its pivot on the left edge keeps that edge in place if its width
  // changes.
  item._pointer->GetObject().SetActive(false).Rect().Pivot(kLeft).Place(kLeft, {}, Vec2(kItemSize));
  item._itemName = AddName(object, "name", 48, TextAlignment::Left);
  // The name starts at the item's right edge and runs past it, so the item stays 140 square and
  // the panel's mask cuts the name off when the panel is no wider than the items.
  item._itemName->Rect().Pivot(kLeft).Place(kRight, {}, {nameWidth, kItemSize - 16});
  item._smallName = AddName(object, "small-name", 23, TextAlignment::Center);
  item._smallName->Rect().Place(kBottom, {0, 29}, {kItemSize - 8, 48});
  return item;
}

// Makes the image the item's button, which takes presses across the whole menu.
StateButton& MakeItemButton(MenuItemAdjuster& item, Image& icon) {
  Image& reach = AddBlock(icon.GetObject(), "reach", kClear);
  reach.raycastTarget = true;
  // Negative insets push the area out of the icon, 50 to the left and the phone menu's full width
  // to the right, so that a tap on the name counts like one on the icon.
  reach.GetObject().Rect().Stretch({.left = -50, .right = -MenuAdjuster::s_phoneMenuWidth});
  item._button = icon.GetObject().Add<StateButton>();
  item._button->pressedTint = kWhite.WithAlpha(0.5f);
  AddClickSound(icon.GetObject());
  return *item._button;
}

Object& BuildMenuItem(Object& list) {
  MenuItemAdjuster& item = AddItem(list, "item", 285);
  Image& icon = AddBlock(item.GetObject(), "icon", kWhite);
  MakeItemButton(item, icon)._stateColor = kChosenIcon;
  return item.GetObject();
}

RectTransform& AddBackRow(Object& menu, ForParentsController& controller) {
  Object& area = menu.AddChild("back-area");
  Element(area);
  Object& row = area.AddChild("back-row");
  auto& group = MakeColumn(row, 0, {.left = 42, .right = MenuAdjuster::s_itemsPaddingRight, .top = 20});
  // MakeColumn switches width expansion on. It has to be off here, or the column would not leave
  // the item at the 140 square that AddItem gave it.
  group.childControlWidth = group.childControlHeight = group.childForceExpandWidth = false;
  row.Rect().Pivot(kLeft).Stretch();

  MenuItemAdjuster& item = AddItem(row, "back", 420);
  Text& title = item._itemName->Get<Text>();
  title.text = locale::Translate("for-parents");
  title.GetObject().Rect().anchoredPosition.x = 12;
  Image& arrow = AddImage(item.GetObject(), "arrow", "ui/back");
  arrow.GetObject().Rect().sizeDelta = {124, 124};
  MakeItemButton(item, arrow).onClick.Add(controller, &ForParentsController::OnBackButtonClick);
  return item.GetObject().Rect();
}

void AddItemList(MenuAdjuster& menu) {
  Object& area = menu.GetObject().AddChild("list-area");
  Element(area).flexibleHeight = 1;
  Image& viewport = AddBlock(area, "viewport", kClear);
  // The block is clear but still takes touches, so a drag can begin in the gaps between items.
  viewport.raycastTarget = true;
  viewport.GetObject().Rect().Stretch({.left = kListMargin});
  viewport.GetObject().Add<RectMask>();

  Object& list = viewport.GetObject().AddChild("items");
  VerticalLayoutGroup& group = MakeColumn(list, 8, {.bottom = kListPadding});
  group.childControlWidth = group.childControlHeight = group.childForceExpandWidth = false;
  // Stretch ties the list to all four sides. Moving anchorMin to the top leaves it at full width
  // but hung from the top edge, so that the fitter can set its height and it grows downwards.
  list.Rect().Pivot(kTopLeft).Stretch().anchorMin = kTopLeft;
  list.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  menu._menuItemsContainer = group;
  menu._viewport = viewport.GetObject().Add<ScrollRect>();
  menu._viewport->content = list.Rect();
}

Button& AddBarButton(Object& bar, std::string name, std::string_view picture, Vec2 anchor, float size) {
  Button& button = AddButton(bar, std::move(name), picture);
  button.GetObject().Rect().Place(anchor, {anchor == kLeft ? 68 : -72, 0}, Vec2(size));
  Image& reach = AddBlock(button.GetObject(), "reach", kClear);
  reach.raycastTarget = true;
  reach.GetObject().Rect().Place(kCenter, {}, Vec2(kTopBarHeight));
  AddClickSound(button.GetObject());
  return button;
}

void FillTopBar(Object& bar, MenuAdjuster& menu, ForParentsController& controller) {
  Element(bar).ignoreLayout = true;
  RectTransform& rect = bar.Rect().Pivot(kTop).Stretch();
  rect.anchorMin = kTopLeft;
  rect.sizeDelta.y = kTopBarHeight;
  Text& title = ShrinkToFit(AddLabel(bar, "title", locale::Translate("for-parents"), 40, kWhite));
  // Insets of 128 keep the title off both pictures, which extend to 68 + 30 = 98 from the left end
  // and 72 + 50 = 122 from the right.
  title.GetObject().Rect().Stretch({.left = kTopBarHeight, .right = kTopBarHeight});
  AddBarButton(bar, "menu-button", "parents/menu", kLeft, 60).onClick.Add(menu, &MenuAdjuster::SwitchMenu);
  AddBarButton(bar, "back", "ui/back", kRight, 100).onClick.Add(controller, &ForParentsController::OnBackButtonClick);
}

void MakeFade(Image& fade, MenuAdjuster& menu) {
  Element(fade.GetObject().SetActive(false)).ignoreLayout = true;
  Button& button = MakePressable(fade);
  // A white tint keeps the fade from darkening further under the finger.
  button.pressedTint = kWhite;
  button.onClick.Add(menu, &MenuAdjuster::SwitchMenu);
}

}  // namespace

MenuAdjuster& AddSideMenu(ForParentsController& controller) {
  Object& canvas = *controller._canvas;
  // Added in the order bar, fade, panel, so that the panel lies over the fade. Bar and fade are
  // filled in further down, since their buttons call the menu, which has to exist by then.
  Image& bar = AddBlock(canvas, "top-bar", kMenuColor);
  Image& fade = AddBlock(canvas, "fade", kDeepInk.WithAlpha(0.55f));
  Image& panel = AddBlock(canvas, "side-menu", kMenuColor);
  panel.raycastTarget = true;
  Object& object = panel.GetObject();
  object.Rect().Pivot(kTopLeft).Place(kTopLeft, {}, {});
  object.Add<RectMask>();
  MakeColumn(object);
  Element(object).flexibleWidth = 0;

  auto& menu = object.Add<MenuAdjuster>();
  menu._menuTop = bar.GetObject();
  menu._fadeButton = fade.GetObject();
  menu._back = AddBackRow(object, controller);
  AddItemList(menu);
  FillTopBar(bar.GetObject(), menu, controller);
  MakeFade(fade, menu);

  controller._menu = Element(object);
  // Reads the container that AddItemList has set, so that call has to come first.
  controller._menuItemsContainer = menu._menuItemsContainer->GetObject();
  controller._menuItemTemplate = BuildMenuItem;
  return menu;
}

}  // namespace parents_ui
