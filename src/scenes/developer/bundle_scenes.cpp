#include "scenes/developer/bundle_scenes.h"

#include "content/asset_bundle_manager.h"
#include "content/background_downloader.h"
#include "content/custom_game_script.h"
#include "content/menu_item_controller.h"
#include "content/test_panel_items.h"
#include "engine/ui/layout_group.h"
#include "scenes/developer/workbench.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/fill_bar.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

using namespace engine;
using namespace EngineUtils;

namespace {

constexpr Color kPaleGreen = Color::Hex(0xc4f0c0);
constexpr Vec2 kRowSize{1300, 180};

Button& AddRowButton(Object& row, const std::string& caption, float x) {
  Button& button = AddTextButton(row, caption, caption, {300, 96});
  button.GetObject().Rect().anchoredPosition = {x, -32};
  return button;
}

Object& BuildRow(Object& parent) {
  Object& row = AddBlock(parent, "row", kWhite, 24).GetObject();
  row.Rect().Place(kCenter, {}, kRowSize);
  auto& item = row.Add<CustomBundleItemPrefab>();
  item.progressImage = AddBlock(row, "progress", kPaleGreen, 24).GetObject();
  item.progressImage->Rect().Place(kLeft, {}, {0, kRowSize.y}).Pivot(kLeft);
  item.itemName = AddLabel(row, "name", "", 40, kPlainInk);
  item.itemName->GetObject().Rect().Place(kCenter, {0, 52}, {kRowSize.x, 60});
  item.bundleStatus = AddLabel(row, "status", "", 40, kPlainInk);
  item.bundleStatus->GetObject().Rect().Place(kCenter, {400, -32}, {300, 60});
  item.addToQueueButton = AddRowButton(row, "Queue", -400);
  item.loadNowButton = AddRowButton(row, "Load now", -60);
  return row;
}

Object& BuildPanelButton(Object& parent) {
  Button& button = AddTextButton(parent, "panel-button", "", {700, 110});
  auto& item = button.GetObject().Add<CustomSimpleButtonPrefab>();
  item.button = button;
  item.buttonText = button.GetObject().FindInChildren<Text>();
  return button.GetObject();
}

MenuItemController& AddIcon(Object& canvas, std::string group, const std::string& scene, float x) {
  Object& shelf = canvas.AddChild(std::move(group));
  shelf.Rect().anchoredPosition = {x, 130};
  Button& button = AddButton(shelf, scene, "ui/tile");
  AddImage(button.GetObject(), "icon", "icons/" + scene + "-line");
  auto& icon = button.GetObject().Add<MenuItemController>();
  icon.nameOfDownloadingScene = scene;
  icon.progresBarPrefab = FillBar(240, -30);
  button.onClick.Add(icon, &MenuItemController::DownloadContent);
  return icon;
}

}  // namespace

void BuildBundleTestScene() {
  Object& canvas = AddWorkbench("Bundle queue");
  Object& column = canvas.AddChild("column");
  column.Rect().Place(kCenter, {}, {kRowSize.x, 700});
  auto& layout = column.Add<VerticalLayoutGroup>();
  layout.spacing = 30;
  layout.childAlignment = ChildAlignment::UpperCenter;
  layout.childControlWidth = layout.childControlHeight = false;

  auto& panel = canvas.Add<CustomGameScript>();
  panel.buttonPrefab = BuildRow;
  panel.customSimpleButton = BuildPanelButton;
  panel.buttonsParent = column;
}

void BuildBundleIconsScene() {
  Object& canvas = AddWorkbench("Bundle icons");
  canvas.Add<AssetBundleManager>();
  AddIcon(canvas, "IconsMiniGames", "space-level-1", 230);
  MenuItemController& icon = AddIcon(canvas, "Icons", "sweets-level-1", -230);
  AddWorkbenchButton(canvas, "Open held level", {-230, -180}, {icon, [&icon] { icon.LoadScene("level"); }});
  AddWorkbenchButton(canvas, "Wipe", {230, -180}, {canvas.Add<ClearCache>(), &ClearCache::OnButtonClicked});
}

void BuildBackgroundDownloadScene() {
  Object& canvas = AddWorkbench("Background download");
  Object::Create("[Background Downloader]").Add<BackgroundDownloader>().packs = {Pack::Sweets, Pack::Space};
  // On a second visit the downloader at work is that of the first.
  const auto add = [&](std::string caption, float y, void (BackgroundDownloader::*action)()) {
    AddWorkbenchButton(canvas, caption, {0, y}, {canvas, [action] { (*BackgroundDownloader::_instance.*action)(); }});
  };
  add("Start", 140, &BackgroundDownloader::StartDownloadingInBackground);
  add("Pause", 0, &BackgroundDownloader::StopDownloading);
  add("Stop", -140, &BackgroundDownloader::StopDownloadingAtBackground);
}
