#include "scenes/gallery/gallery_pages.h"

#include "content/bundle_content_manager.h"
#include "content/gallery_packs_bundles_checker.h"
#include "engine/render/canvas.h"
#include "gameplay/level_packs.h"
#include "menu/gallery/gallery_view.h"
#include "menu/gallery/game_button.h"
#include "menu/gallery/page_pictures.h"
#include "scenes/kit/backdrop.h"
#include "scenes/kit/pictures.h"
#include "toolkit/screen_utils.h"

using namespace engine;

namespace {

// Backgrounds hand over smoothly when pages lie one screen width apart. At this least distance the neighbours stay out
// of sight however wide the window is made.
constexpr float kLeastPitch = 1700;
constexpr float kPageHeight = 900;
constexpr float kIconMargin = 26;
// Between the pages and the controls. Icons are drawn after all tiles, so that the tiles share their draw calls.
constexpr int kIconOrder = 2500;

void DrawAboveTiles(Object& object) {
  auto& canvas = object.Add<Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = kIconOrder;
}

void AddDownloadMark(GameButton& button, bool needsFetching) {
  Object& tile = button.GetObject();
  const auto add = [&](const char* name, const char* picture, Color tint, float size) -> Image& {
    Image& image = AddImage(tile, name, picture, tint);
    image.GetObject().SetActive(needsFetching).Rect().Place(kBottomRight, {-44, 48}, Vec2(size));
    if (needsFetching) DrawAboveTiles(image.GetObject());
    return image;
  };
  button.backgroundImageForDownload = add("download-backing", "ui/circle-small", kWhite, 76);
  button._downloadingImg = add("download-progress", "ui/circle-small", Color::Hex(0x3fc35f), 64);
  button._downloadingImg->fill = Image::Fill::Radial;
  button._downloadingImg->fillAmount = 0;
  button.downloadImage = add("download-mark", "ui/download-badge", kWhite, 88);
}

Object& AddLevelButton(Object& grid, PagePictures& pictures, Pack pack, int number) {
  const std::string scene = LevelName{ScenePrefixOf(pack), number}.SceneName();
  const bool isFinished = GameButton::IsFinished(scene);
  Image& tile = AddImage(grid, "level-" + std::to_string(number), isFinished ? "ui/tile-done" : "ui/tile");
  Image& icon = AddImage(tile.GetObject(), "icon", "icons/" + scene + (isFinished ? "-colour" : "-line"));
  icon.preserveAspect = true;
  DrawAboveTiles(icon.GetObject());
  icon.GetObject().Rect().Stretch({kIconMargin, kIconMargin, kIconMargin - 4, kIconMargin + 4});
  // The gallery takes a tap on a child of the button, and the icon does not reach the tile's edge.
  AddBlock(tile.GetObject(), "touch", kClear).raycastTarget = true;

  auto& button = tile.GetObject().Add<GameButton>();
  button.levelIndex = number;
  button.backgroundImage = tile;
  button.iconImage = icon;
  // The page holds the icon, which it lets go when it is far from the centre; no level is finished while the gallery
  // is open, so the other icon is not needed.
  pictures.Adopt(icon);
  AddDownloadMark(button, !IsPackBuiltIn(pack) && !BundleContentManager::IsBundleDownloaded(scene));
  return tile.GetObject();
}

void AddGrid(Object& page, PagePictures& pictures, Pack pack, Object& background) {
  Object& grid = page.AddChild("_" + ScenePrefixOf(pack));
  grid.Rect().Stretch();
  auto& layout = grid.Add<GridLayoutGroup>();
  layout.childAlignment = ChildAlignment::MiddleCenter;
  layout.fixedColumnCount = 4;
  layout.cellSize = Vec2(268);
  layout.spacing = Vec2(16);

  auto& items = grid.Add<GalleryItems>();
  items.gridLayout = layout;
  items.ipadCellSize = Vec2(240);
  items.longPhoneCellSize = Vec2(260);
  items.backgroundObject = background;

  auto& buttons = grid.Add<ChildCounter>().children;
  for (int number = 1; number <= kLevelsPerPack; ++number)
    buttons.emplace_back(AddLevelButton(grid, pictures, pack, number));
}

GalleryBackgrounAnimationUnit& AddBackground(Object& page, PagePictures& pictures, GallerySky& sky, Pack pack) {
  Object& background = sky.GetObject().AddChild("background-" + MenuNameOf(pack)).SetActive(false);
  background.Rect().Stretch();
  background.Add<CanvasGroup>().alpha = 0;
  AddBackdropLayers(background, "packs/" + ScenePrefixOf(pack) + "/gallery/backdrop");

  // The pages share one sky, which lies behind the pieces of them all.
  sky.skies.push_back({page, background.FindChild("sky")->SetActive(false).Get<Image>().sprite});

  auto& unit = background.Add<GalleryBackgrounAnimationUnit>();
  unit.down = background.FindChild("down");
  unit.downLeft = background.FindChild("downLeft");
  unit.downRight = background.FindChild("downRight");
  unit.leftUp = background.FindChild("leftUp");
  unit.rightUp = background.FindChild("rightUp");
  // Not the sky: the shared one holds every page's, and a sky is a strip a few pixels wide.
  for (const Ref<Object>& piece : {unit.down, unit.downLeft, unit.downRight, unit.leftUp, unit.rightUp}) {
    pictures.Adopt(piece->Get<Image>());
  }
  return unit;
}

}  // namespace

Object& AddGalleryPage(Object& carousel, GallerySky& sky, Pack pack) {
  Object& page = carousel.AddChild("page");
  const float pitch = std::max(EngineUtils::ScreenUtils::ScreenWidthUI(), kLeastPitch);
  page.Rect().sizeDelta = {pitch - GalleryView::PageSpacing(), kPageHeight};
  page.Add<PackStatusChecker>().packNameToCheckStatus = MenuNameOf(pack);
  auto& onDevice = page.Add<GalleryPacksBundlesChecker>();
  onDevice.bundleNames = LevelNamesOf(pack);
  onDevice.isBuiltIn = IsPackBuiltIn(pack);

  auto& pictures = page.Add<PagePictures>();
  GalleryBackgrounAnimationUnit& background = AddBackground(page, pictures, sky, pack);
  page.Add<GalleryPackBackgroundHolder>().galleryBackgrounAnimationUnit = background;
  AddGrid(page, pictures, pack, background.GetObject());
  return page;
}
