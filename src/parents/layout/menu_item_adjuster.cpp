/*
 * Ties one menu entry to its page and fits its look to the screen shape. A click runs only the
 * callback given to Init, so showing the page is left to a call of Activate. Neither Activate nor
 * ResetItem touches other entries: unless the earlier one is reset as well, two pages stay shown.
 */
#include "parents/layout/menu_item_adjuster.h"

#include "engine/text/text.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;

namespace {

constexpr float kWidePointer = 600;
constexpr float kCompactPointer = 140;
// Makes room for the small name.
constexpr float kCompactIconLift = 16;

}  // namespace

void MenuItemAdjuster::Init(Object& page, Sprite icon, Callback<MenuItemAdjuster&> callback, const std::string& name) {
  for (const Ref<Object>& label : {_itemName, _smallName}) label->FindInChildren<Text>(true)->text = name;
  Page = page;
  _button->GetObject().Get<Image>().sprite = icon;
  GetObject().Rect().sizeDelta = icon.Size();
  _button->onClick.Add(*this, [this, callback] { callback(*this); });
}

void MenuItemAdjuster::Activate() {
  _button->ChangeState();
  Page->SetActive(true);
  _pointer->GetObject().SetActive(true);
}

void MenuItemAdjuster::ResetItem() {
  _pointer->GetObject().SetActive(false);
  Page->SetActive(false);
  _button->ResetState();
}

// On a tablet in landscape the pointer is 140 wide with its right corners rounded by 19; elsewhere
// it is 600 wide with those corners square.
void MenuItemAdjuster::UpdateLayout() {
  const bool compact = IsHorizontalTablet();
  _itemName->SetActive(!compact);
  _smallName->SetActive(compact);
  _button->GetObject().Rect().anchoredPosition.y = compact ? kCompactIconLift : 0;
  _pointer->corners.topRight = _pointer->corners.bottomRight = compact ? s_menuCornersRadius : 0;
  _pointer->GetObject().Rect().sizeDelta.x = compact ? kCompactPointer : kWidePointer;
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
