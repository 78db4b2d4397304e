/*
 * Lays out the downloads page: a paragraph, a grid of pack pictures, a button that deletes all, a
 * help line and the footer. The DownloadsFiller on the page is given the content asset, the
 * objects it works on and a function that builds one grid item.
 */
#include "engine/core/resources.h"
#include "engine/locale/catalogue.h"
#include "parents/layout/grid_adjusters.h"
#include "parents/links/link_opener_old.h"
#include "parents/pages/downloads_filler.h"
#include "scenes/parents/page_frame.h"
#include "scenes/parents/pages.h"
#include "scenes/parents/parents_assets.h"

namespace parents_ui {

using namespace engine;

using namespace VantoroUtils::VTToolkitAppIntegration::ForParents;
using Pages::DownloadsFiller;

namespace {

constexpr float kItemSize = 220;

// Called directly for the first item and also handed to the filler as its template, so a change
// here alters both alike. It relies on nothing but the grid it is given.
Object& BuildItem(Object& grid) {
  Image& picture = AddBlock(grid, "item", kWhite);
  picture.preserveAspect = true;
  Object& item = picture.GetObject();
  item.Rect().Place(kCenter, {}, Vec2(kItemSize));
  AddIcon(item, "bin", kWhite).GetObject().SetActive(false);
  MakePressable(picture).pressedScale = 0.95f;
  return item;
}

Object& AddItemGrid(Object& page) {
  Object& cells = ShareWidth(page.AddChild("packs"));
  auto& grid = cells.Add<GridLayoutGroup>();
  // Cell and item share one constant, so an item fills its cell; with the spacing of 24, items
  // repeat every 244.
  grid.cellSize = Vec2(kItemSize);
  grid.spacing = {24, 24};
  cells.Add<FlexibleGrid3in1Adjuster>();
  BuildItem(cells);
  return cells;
}

void AddHelpLine(Object& page) {
  Text& line = AddText(page, "help", LinkedText("downloads-help"), kBody);
  line.raycastTarget = true;
  line.GetObject().Add<LinkOpenerOld>()._commonAudioClips = std::make_shared<EngineUtils::CommonAudioClips>(
      EngineUtils::CommonAudioClips{.clickClip = AudioClip::Load("sounds/click")});
}

}  // namespace

Object& BuildDownloadsPage(Object& viewport) {
  Object& page = AddPage(viewport, "downloads-page", "downloads");
  page.Add<Pages::DownloadsController>();
  auto& filler = page.Add<DownloadsFiller>();
  filler._remoteContent = Resources::Load<Pages::DownloadsContent>(kDownloadsContent);
  // AddPage makes this object under the name "title". The result is dereferenced at once, so
  // renaming it there would break this page.
  filler._heading = page.FindChild("title")->Get<Text>();
  filler._paragraph = AddText(page, "paragraph", "", kBody);
  filler._itemContainer = AddItemGrid(page);
  filler._itemTemplate = BuildItem;

  Button& deleteAll = AddPill(AddRow(page, "actions"), "delete-all", locale::Translate("delete-all"));
  deleteAll.onClick.Add(filler, &DownloadsFiller::OnDeleteAll);
  filler._deleteButton = deleteAll.GetObject();
  AddHelpLine(page);
  AddFooter(page);
  return page;
}

}  // namespace parents_ui
