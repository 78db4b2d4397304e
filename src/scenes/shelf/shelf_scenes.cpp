/*
 * Puts together the shelf's two scenes from the pages and cards, and connects them to the
 * components that run them. The plain shelf builds both layouts at once and hands their canvases,
 * switched off, to a controller on an object of its own. The page for parents builds a single
 * layout, picked while the scene is being built, and leaves it switched on.
 */
#include "scenes/shelf/shelf_scenes.h"

#include "scenes/kit/backdrop.h"
#include "scenes/kit/stage.h"
#include "scenes/shelf/shelf_cards.h"
#include "scenes/shelf/shelf_pages.h"
#include "shelf/shelf_for_parents.h"
#include "shelf/shelf_scene.h"
#include "toolkit/device_info.h"

using namespace engine;
using namespace EngineUtils::Shelf;
using EngineUtils::DeviceInfo;

namespace {

ShelfScene& AddDesign(const ShelfPage& page) {
  auto& design = page.root.Add<ShelfScene>();
  // The templates are builder functions, not finished objects: a card comes into being when one is
  // called with a parent.
  design.smallItemTemplate = AddSmallCard;
  design.largeItemTemplate = AddLargeCard;
  design.allGames = page.grid;
  design.closeBtn = page.close.GetObject();
  page.close.onClick.Add(design, &ShelfScene::OnCloseButtonPresses);
  page.root.Parent()->SetActive(false);
  return design;
}

void AddStage() {
  AddCamera();
  AddEventSystem();
  AddBackdrop("menu/backdrop");
}

}  // namespace

void BuildShelfScene() {
  AddStage();
  const ShelfPage sideBySide = AddSideBySidePage(ShelfScene::kPhoneLandscapeCanvas);
  AddDesign(sideBySide).bigBannerIphone = sideBySide.banner;

  const ShelfPage column = AddColumnPage(ShelfScene::kOtherCanvas);
  ShelfScene& columnDesign = AddDesign(column);
  columnDesign.bigBannerIpad = column.banner;
  columnDesign.bigBannerIphone = AddUprightBanner(column.banner);

  auto& controller = Object::Create("Shelf Scene Controller").Add<ShelfSceneController>();
  controller.iphoneLandscapeDesign = sideBySide.root.Parent();
  controller.notIphoneLandscapeDesign = column.root.Parent();
}

void BuildShelfForParentsScene() {
  AddStage();
  // Read once, here. An iPad gets the column page even when held sideways, as does an upright
  // phone.
  const bool isWide = DeviceInfo::IsDeviceLandscape() && !DeviceInfo::IsIpad();
  const ShelfPage page = isWide ? AddSideBySidePage("Canvas") : AddColumnPage("Canvas");
  auto& shelf = page.root.Add<ShelfForParents>();
  shelf.smallBannerTemplate = AddSmallCard;
  shelf.bigBanner = page.banner;
  shelf.allGames = page.grid;
  shelf.loadingLayer = AddLoadingLayer(page.root);
  page.close.onClick.Add(shelf, &ShelfForParents::OnCloseButtonPresses);
}
