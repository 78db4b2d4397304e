/*
 * Builds three benches for the menu: pack titles on their cards, titles stored as pictures, and a
 * carousel that is given a function to build its items. The first two place everything on the
 * workbench's canvas, while the carousel gets a canvas of its own.
 */
#include "scenes/developer/menu_scenes.h"

#include "engine/core/resources.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/locale/catalogue.h"
#include "menu/test_scroll.h"
#include "menu/titles/pack_name_fixer.h"
#include "menu/titles/pack_name_size_helper.h"
#include "scenes/developer/workbench.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "scenes/menu/pack_title.h"

using namespace engine;

namespace {

constexpr float kPictureScale = 0.55f;
// The workbench's own buttons stay above the carousel's viewport.
constexpr int kAboveCarousel = 3000;

Object& AddCell(Object& canvas, std::string name, Vec2 position, float scale) {
  Object& cell = canvas.AddChild(std::move(name));
  cell.Rect().anchoredPosition = position;
  cell.SetScale(scale);
  return cell;
}

// The cell's scale of 0.8 multiplies the picture's own 0.55, so a picture starts at 0.44 of its
// size.
Image& AddTitlePicture(Object& canvas, const std::string& name, Vec2 position) {
  Image& image = AddImage(AddCell(canvas, "place", position, 0.8f), name, "titles/" + name);
  image.GetObject().SetScale(kPictureScale);
  return image;
}

// A language without a list of its own falls back to the English one, which must exist because
// value() has no fallback.
std::vector<std::string> TitlePictureNames() {
  const auto names = Resources::LoadText("titles/" + locale::CurrentLanguageCode());
  return SplitList(names ? *names : Resources::LoadText("titles/en").value(), '\n');
}

Object& BuildTile(Object& parent) {
  Object& item = parent.AddChild("item");
  item.Rect().sizeDelta = Vec2(240);
  AddImage(item, "tile", "ui/tile").raycastTarget = true;
  return item;
}

}  // namespace

void BuildPackTitlesScene() {
  Object& canvas = AddWorkbench(locale::CurrentLanguage());
  // Counts on the packs being numbered from 0, with None right after the last.
  for (int i = 0; i < int(Pack::None); ++i) {
    const Pack pack = Pack(i);
    // Five cards to a row: i = 7 is column 2 of row 1, which gives {0, -200}.
    Object& cell = AddCell(canvas, MenuNameOf(pack), Vec2(i % 5 * 284 - 568, 170 - i / 5 * 370), 0.42f);
    AddImage(cell, "card", "packs/" + ScenePrefixOf(pack) + "/card");
    AddPackTitle(cell, pack);
  }
}

void BuildTitlePicturesScene() {
  Object& canvas = AddWorkbench("Title pictures");
  float y = 330;
  for (const std::string& name : TitlePictureNames()) {
    Image& byName = AddTitlePicture(canvas, name, {-330, y});
    byName.GetObject().Add<PackNameSizeHelper>().packNameImage = byName;
    Image& byLanguage = AddTitlePicture(canvas, name, {330, y});
    byLanguage.GetObject().Add<PackNameFixer>().packName = byLanguage;
    y -= 86;
  }
}

void BuildTestScrollScene() {
  AddWorkbench("Carousel").Get<Canvas>().sortingOrder = kAboveCarousel;
  Object& root = Object::Create("carousel");
  MakeCanvas(root);
  root.Add<TestScroll>().itemTemplate = BuildTile;
}
