#pragma once

#include "menu/category_game_button.h"

namespace NewMenu {
class MainMenu;
}

// Gathers the clicks of several card buttons into one event.
class CategoryMenuController : public engine::Component {
 public:
  engine::Ref<NewMenu::MainMenu> mainMenu;
  engine::Ref<engine::Object> forParents;
  std::vector<engine::Ref<CategoryGameButton>> buttons;
  engine::Event<CategoryGameButton&> CategoryGameClick;

  void OnCategoryButtonClick(CategoryGameButton& button);

 protected:
  void Destroyed() override;
};
