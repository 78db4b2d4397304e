/*
 * Fills the carousel with copies of the template, 100 apart, and turns touch on only after the
 * items are handed over.
 */
#include "menu/test_scroll.h"

#include "engine/core/log.h"

namespace {

constexpr int kItemCount = 7;
constexpr float kSpacing = 100;

}  // namespace

void TestScroll::Start() {
  std::vector<ObjectRef> items;
  for (int i = 0; i < kItemCount; ++i) items.push_back(engine::Instantiate(itemTemplate));
  CreateScrollView(items, kSpacing);
  SetTouchEnabled(true);
}

void TestScroll::OnItemClicked(ObjectRef menuItem) {
  if (menuItem) engine::log::Info("menu item: {}", menuItem->name);
}
