/*
 * Shapes the menu as a sliding panel over the page in portrait and as a fixed column in landscape.
 * UpdateLayout clears what the last form left in paddings, scales and alignment, applies the form
 * that fits, and then has the items lay themselves out. Between layouts, SwitchMenu opens and
 * closes the portrait panel. The optional _panelSize is set only in portrait, and by it Resized
 * tells the panel's own size from a real change.
 */
#include "parents/layout/menu_adjuster.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "toolkit/vt_tweener.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;
using VTToolkitUtilities::ScreenUtils::VTTweener;

using enum ChildAlignment;

namespace {

constexpr float kCanvasLongSide = 1440;
constexpr float kCanvasShortSide = 1080;
constexpr float kBackRowHeight = 160;
constexpr float kNarrowestColumn = 160;
constexpr float kTabletPanelScale = 0.6f;
constexpr float kPhonePanelScale = 0.75f;
constexpr float kPhonePanelPaddingTop = 120;

float PanelShareOfWidth(bool tablet) {
  constexpr float kVeryNarrowRatio = 2.5f;
  // Tested before the device type, so a very tall screen gets the widest share even on a tablet.
  if (Screen::Height() / Screen::Width() >= kVeryNarrowRatio) return 0.7f;
  return tablet ? 0.35f : 0.6f;
}

// Later siblings are drawn on top.
void PlaceBeside(Object& object, const Object& sibling, bool after) {
  // Taking the object out moves every later sibling down by one. From index 1 beside a sibling at
  // 4, the gap is 3, so the object goes to 3 to be before it and to 4 to be after it.
  const int gap = sibling.SiblingIndex() - (object.SiblingIndex() < sibling.SiblingIndex() ? 1 : 0);
  object.SetSiblingIndex(gap + (after ? 1 : 0));
}

}  // namespace

// A size given to the hidden panel is announced only as it opens, which must not close it again.
void MenuAdjuster::Resized() {
  // An empty _panelSize differs from every size, so in landscape each resize goes through.
  if (GetObject().Rect().Size() != _panelSize) Adjuster::Resized();
}

void MenuAdjuster::UpdateLayout() {
  ResetLayout();
  IsVertical() ? ApplyVerticalLayout() : ApplyHorizontalLayout();
  for (MenuItemAdjuster* item : Items()) item->UpdateLayoutManually();
}

void MenuAdjuster::ResetLayout() {
  // A slide that outlived a turn of the screen would carry the column off.
  tween::Kill(GetObject());
  GetObject().Rect().anchoredPosition = {};
  GetObject().SetScale(1);
  _panelSize.reset();
  _fadeButton->SetActive(false);

  BackArea().GetObject().SetActive(true);
  BackArea().minHeight = kBackRowHeight;
  BackGroup().childAlignment = MiddleRight;
  BackGroup().GetObject().SetScale(1);

  VerticalLayoutGroup& items = *_menuItemsContainer;
  items.GetObject().SetScale(1);
  items.childAlignment = UpperRight;
  items.padding.right = s_itemsPaddingRight;
  // The bottom padding is not written in this class, so the other two can be restored from it.
  items.padding.top = items.padding.left = items.padding.bottom;
  _viewport->vertical = true;
}

void MenuAdjuster::ApplyVerticalLayout() {
  Object& menu = GetObject();
  if (enabled) PlaceBeside(menu, *_menuTop, true);
  // Hidden before it is resized, so the new size is announced only when the panel opens.
  menu.SetActive(false);
  _menuTop->SetActive(true);
  // The panel floats over the page, so the canvas's group must not reserve room for it.
  menu.Get<LayoutElement>().ignoreLayout = true;
  // On a phone with an aspect of 0.5 the canvas is 0.5 * 1440 = 720 wide, and the panel takes 0.6
  // of it, 432. The size is kept before it is applied, ready for the comparison in Resized.
  _panelSize = {Screen::Aspect() * kCanvasLongSide * PanelShareOfWidth(IsTablet()), kCanvasLongSide};
  menu.Rect().sizeDelta = *_panelSize;

  VerticalLayoutGroup& items = *_menuItemsContainer;
  items.childAlignment = UpperLeft;
  items.GetObject().SetScale(IsTablet() ? kTabletPanelScale : kPhonePanelScale);
  items.padding.top = IsTablet() ? s_itemsVerticalPaddingTop : kPhonePanelPaddingTop;
  items.padding.left = IsTablet() ? 0 : s_itemsPaddingRight;
  if (IsTablet()) {
    SetWidth(kTabletPanelScale * s_phoneMenuWidth);
    BackArea().minHeight = kTabletPanelScale * s_tabletMenuWidth;
    BackGroup().childAlignment = MiddleLeft;
    BackGroup().GetObject().SetScale(kTabletPanelScale);
  }
  SetNamesShown(true);
  // The top bar carries the way back.
  BackArea().GetObject().SetActive(false);
}

void MenuAdjuster::ApplyHorizontalLayout() {
  Object& menu = GetObject();
  // The first sibling comes first in the horizontal group, ahead of the pages.
  if (enabled) menu.SetSiblingIndex(0);
  menu.SetActive(true);
  _menuTop->SetActive(false);
  menu.Get<LayoutElement>().ignoreLayout = false;

  VerticalLayoutGroup& items = *_menuItemsContainer;
  // At an aspect of 2 a phone gets 1440 / (2 * 1080), about 0.67; at 4:3 it would be exactly 1.
  // Wider screens shrink the menu further.
  const float scale = IsTablet() ? 1 : kCanvasLongSide / (Screen::Aspect() * kCanvasShortSide);
  // The floor is applied after scaling, so even a very wide phone keeps a column of 160.
  SetWidth(std::max(IsTablet() ? s_tabletMenuWidth : scale * s_phoneMenuWidth, kNarrowestColumn));
  items.padding.top = IsTablet() ? s_itemsHorizontalPaddingTop : s_itemsHorizontalPhonePaddingTop;
  if (!IsTablet()) {
    BackArea().minHeight = scale * s_tabletMenuWidth;
    BackGroup().childAlignment = MiddleLeft;
    items.childAlignment = UpperLeft;
  }
  SetNamesShown(!IsTablet());
  BackGroup().GetObject().SetScale(scale);
  items.GetObject().SetScale(scale);
}

void MenuAdjuster::SetWidth(float width) {
  auto& element = GetObject().Get<LayoutElement>();
  // With equal minimum and preferred widths, the group cannot squeeze the column when space is
  // short.
  element.minWidth = element.preferredWidth = width;
}

void MenuAdjuster::SetNamesShown(bool shown) {
  _back->GetObject().Get<MenuItemAdjuster>().SetNameState(shown);
  for (MenuItemAdjuster* item : Items()) item->SetNameState(shown);
}

std::vector<MenuItemAdjuster*> MenuAdjuster::Items() const {
  return _menuItemsContainer->GetObject().FindAllInChildren<MenuItemAdjuster>(true);
}

void MenuAdjuster::SwitchMenu() {
  if (!IsVertical()) return;
  Object& menu = GetObject();
  // Decided once, before the slide starts, so the tween and the fade button follow the same
  // answer.
  const bool opens = !menu.IsActiveSelf();
  opens ? VTTweener::ShowWithSlide(menu) : VTTweener::HideWithSlide(menu);
  _fadeButton->SetActive(opens);
  // Just below the panel, the fade button covers the page but not the menu.
  if (opens) PlaceBeside(*_fadeButton, menu, false);
  for (MenuItemAdjuster* item : Items()) item->UpdateLayoutManually();
}

void MenuAdjuster::SetScrollRectState() {
  // Equal heights still scroll; only a list shorter than the viewport is held still. Both heights
  // must already be laid out.
  _viewport->vertical = _viewport->GetObject().Rect().Height() <= _menuItemsContainer->GetObject().Rect().Height();
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
