#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "parents/layout/menu_item_adjuster.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

// The side menu: a fixed column in landscape, and in portrait a panel that slides in over the pages.
class MenuAdjuster : public Adjuster {
 public:
  static constexpr int s_itemsPaddingRight = 34;
  static constexpr int s_itemsVerticalPaddingTop = 80;
  static constexpr int s_itemsHorizontalPaddingTop = 48;
  static constexpr int s_itemsHorizontalPhonePaddingTop = 50;
  static constexpr int s_tabletMenuWidth = 216;
  static constexpr int s_phoneMenuWidth = 636;

  // The top bar, shown in portrait.
  engine::Ref<engine::Object> _menuTop;
  // The back row. Its parent carries a layout group, and its grandparent a layout element.
  engine::Ref<engine::RectTransform> _back;
  engine::Ref<engine::ScrollRect> _viewport;
  engine::Ref<engine::VerticalLayoutGroup> _menuItemsContainer;
  // Fills the screen behind the open panel.
  engine::Ref<engine::Object> _fadeButton;

  // Also closes the panel.
  void UpdateLayout() override;
  // Slides the panel in or out; does nothing in landscape.
  void SwitchMenu();
  void SetScrollRectState();
  float MenuTopHeight() const { return _menuTop->Rect().Height(); }

 protected:
  void Resized() override;

 private:
  void ResetLayout();
  void ApplyVerticalLayout();
  void ApplyHorizontalLayout();
  void SetWidth(float width);
  void SetNamesShown(bool shown);
  std::vector<MenuItemAdjuster*> Items() const;
  engine::LayoutGroup& BackGroup() const { return _back->GetObject().Parent()->Get<engine::LayoutGroup>(); }
  engine::LayoutElement& BackArea() const { return BackGroup().GetObject().Parent()->Get<engine::LayoutElement>(); }

  // What the last portrait layout gave the hidden panel.
  std::optional<engine::Vec2> _panelSize;
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
