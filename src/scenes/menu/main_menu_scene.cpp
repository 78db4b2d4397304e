#include "scenes/menu/main_menu_scene.h"

#include "localization/localized_text.h"
#include "menu/category_menu_controller.h"
#include "menu/gallery_launch_logic.h"
#include "menu/main_menu.h"
#include "scenes/gate/gate_popup.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "scenes/menu/pack_card.h"
#include "scenes/menu/pack_order.h"
#include "scenes/shell/quit_popup.h"

using namespace engine;
using NewMenu::MainMenu;

namespace {

// Above the cards, which sort themselves around 2000.
constexpr int kButtonsOrder = 3000;
constexpr Vec2 kParentsButtonSize{370, 120};
constexpr int kCardAnimationMilliseconds = 800;

Button& AddParentsButton(Object& canvas) {
  Button& button = AddTextButton(canvas, "parents-button", "", kParentsButtonSize);
  Object& object = button.GetObject();
  object.Rect().Place(kTopRight, -kParentsButtonSize / 2.f - Vec2(28, 24), kParentsButtonSize);
  object.Get<Image>().color = kWhite;
  Object& label = *object.FindChild("label");
  label.Get<Text>().color = Color::Hex(0x5b45c9);
  label.Add<LocalizedText>("for-parents");
  button.interactable = false;
  return button;
}

// After the cards, whose pack items must know their state before the menu is created.
MainMenu& AddCarousel() {
  Object& carousel = Object::Create("Carousel");
  MakeCanvas(carousel);
  std::vector<BundlesNamesHolder*> items;
  for (const Pack pack : kPackOrder) items.push_back(&AddPackCard(carousel, pack));

  auto& menu = carousel.Add<MainMenu>();
  auto& buttons = carousel.Add<CategoryMenuController>();
  buttons.mainMenu = menu;
  for (BundlesNamesHolder* item : items) {
    item->_mainMenu = menu;
    menu.menuItems.emplace_back(item->GetObject());
    buttons.buttons.emplace_back(item->GetObject().Child(0).Get<CategoryGameButton>());
  }
  menu.backgroundMainMenuSound = AudioClip::Load("sounds/menu-melody");
  menu.packAnimSettings = {.Delay = kCardAnimationMilliseconds, .AudioClip = AudioClip::Load("sounds/pack-open")};
  carousel.Add<GalleryLaunchLogic>()._mainMenu = menu;
  return menu;
}

}  // namespace

void BuildMainMenu() {
  AddCamera();
  AddBackdrop("menu/backdrop");
  AddParentalGate();
  AddQuitPopup();
  MainMenu& menu = AddCarousel();
  menu.eventSystems = AddEventSystem().GetObject().SetActive(false);

  Object& buttons = Object::Create("Buttons");
  MakeCanvas(buttons, kButtonsOrder);
  Button& forParents = AddParentsButton(buttons);
  forParents.onClick.Add(menu, &MainMenu::ForParentsButtonClick);
  menu.forParents = menu.GetObject().Get<CategoryMenuController>().forParents = forParents.GetObject();
  menu.uiButtons = {forParents};
}
