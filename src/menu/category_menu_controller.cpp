/*
 * Passes a clicked card on to the listeners of CategoryGameClick, and detaches from the buttons
 * when destroyed.
 */
#include "menu/category_menu_controller.h"

#include "engine/core/log.h"

void CategoryMenuController::OnCategoryButtonClick(CategoryGameButton& button) {
  CategoryGameClick(button);
  engine::log::Info("{}", button.rightCategoryItem()->GetObject().name);
}

void CategoryMenuController::Destroyed() {
  for (const auto& button : buttons) {
    // A button may be gone before this controller.
    if (button) button->OnClick.Remove(*this, &CategoryMenuController::OnCategoryButtonClick);
  }
}
