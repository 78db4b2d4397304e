#pragma once

#include "engine/core/scenes.h"
#include "menu/menu_scrollview.h"

// A developer's carousel of seven copies of one item, which logs what is clicked.
class TestScroll : public EngineUtils::CustomScrollView::MenuScrollview {
 public:
  engine::Template itemTemplate;

 protected:
  void Start() override;

  void OnItemClicked(ObjectRef menuItem) override;
  void OnInnerItemClicked(ObjectRef menuItem) override { OnItemClicked(menuItem); }
  void OnItemPressed(ObjectRef) override {}
  void OnItemReleased(ObjectRef) override {}
  void OnInnerItemPressed(ObjectRef) override {}
  void OnInnerItemReleased(ObjectRef) override {}
};
