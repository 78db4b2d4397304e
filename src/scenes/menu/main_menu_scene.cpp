/*
 * Assembles the main menu: the canvas of pack cards, a higher canvas with the parents' and shelf
 * buttons, and the quit popup and parental gate. MainMenu is the hub that cards and buttons point
 * back to. The buttons must come before the cards, whose controller takes the parents' button from
 * the menu. The event system starts switched off, so presses do nothing until it is enabled.
 */
#include "scenes/menu/main_menu_scene.h"

#include "content/bundles_names_holder.h"
#include "localization/localized_text.h"
#include "menu/category_menu_controller.h"
#include "menu/gallery_launch_logic.h"
#include "menu/main_menu.h"
#include "scenes/gate/gate_popup.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "scenes/menu/pack_card.h"
#include "scenes/menu/pack_order.h"
#include "scenes/shelf/shelf_button.h"
#include "scenes/shell/quit_popup.h"

using namespace engine;
using NewMenu::MainMenu;

namespace {

// Above the cards, which sort around 2000.
constexpr int kButtonsOrder = 3000;

// Low enough to be out of sight once it has risen by 150.
Button& AddParentsButton(Object& canvas) {
  constexpr Vec2 kSize{330, 96};
  Button& button = AddTextButton(canvas, "parents-button", "", kSize);
  Object& object = button.GetObject();
  // Its lower edge lies 28 + 96 = 124 units below the top of the canvas, within the rise of 150.
  object.Rect().Pivot(kTopRight).Place(kTopRight, {-28, -28}, kSize);
  object.Get<Image>().color = kWhite;

  Object& icon = AddImage(object, "icon", "ui/parents").GetObject();
  icon.Rect().Place(kLeft, {kSize.y / 2, -2}, Vec2(kSize.y));
  Text& label = object.FindChild("label")->Get<Text>();
  label.color = kSkyInk;
  // Starts where the icon ends, which is a square of 96 units at the left end of the button.
  label.GetObject().Rect().Stretch({kSize.y, 24, 8, 8});
  label.GetObject().Add<LocalizedText>("for-parents");
  return button;
}

void AddButtons(MainMenu& menu) {
  Object& canvas = Object::Create("buttons");
  MakeCanvas(canvas, kButtonsOrder);
  KeepWidth(canvas, kButtonsWidth);
  Button& parents = AddParentsButton(canvas);
  parents.interactable = false;
  parents.onClick.Add(menu, &MainMenu::ForParentsButtonClick);
  menu.forParents = parents.GetObject();
  menu.uiButtons = {parents};
  AddShelfButton(canvas);
}

void AddCards(MainMenu& menu) {
  auto& controller = menu.GetObject().Add<CategoryMenuController>();
  controller.mainMenu = menu;
  controller.forParents = menu.forParents;
  for (const Pack pack : kPackOrder) {
    Object& item = AddPackCard(menu.GetObject(), pack);
    item.Get<BundlesNamesHolder>()._mainMenu = menu;
    // Both lists grow in step, so an index means the same pack in each. The button is found on the
    // item's first child, the card, which AddPackCard adds before anything else.
    menu.menuItems.push_back(item);
    controller.buttons.push_back(item.Child(0).Get<CategoryGameButton>());
  }
}

}  // namespace

void BuildMainMenu() {
  AddLandscapeCamera();
  AddBackdrop("menu/backdrop");

  Object& root = Object::Create("main-menu");
  MakeCanvas(root);
  KeepWidth(root, kLandscapeWidth);
  auto& menu = root.Add<MainMenu>();
  root.Add<GalleryLaunchLogic>()._mainMenu = menu;
  menu.backgroundMainMenuSound = AudioClip::Load("sounds/menu-melody");
  // The cards' slide clips derive from the same constant and end 0.05 s before this delay does.
  menu.packAnimSettings = {.Delay = kCardMotionMilliseconds, .AudioClip = AudioClip::Load("sounds/pack-open")};
  menu.eventSystems = AddEventSystem().GetObject().SetActive(false);
  AddButtons(menu);
  AddCards(menu);

  AddQuitPopup();
  AddParentalGate();
}
