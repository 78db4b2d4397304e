/*
 * Assembles the gallery on three canvases: the sky at the back, the carousel of pages, and the
 * controls in front. The order of the calls matters. The sky comes first because each page adds
 * its background to it, and the GalleryView comes before the controls because the arrows and the
 * back button point to it.
 */
#include "scenes/gallery/gallery_scene.h"

#include "menu/gallery/gallery_controls.h"
#include "menu/gallery/game_button.h"
#include "scenes/gallery/gallery_pages.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "scenes/menu/pack_order.h"

using namespace engine;

namespace {

// Above the pages, which sort themselves around 2000.
constexpr int kControlsOrder = 3000;

// Both blocks are added before AddGalleryPage puts the packs' backgrounds on the same canvas, so
// the backgrounds are drawn over them.
GallerySky& AddSky() {
  Object& backgrounds = Object::Create("Backgrounds");
  MakeCanvas(backgrounds).sortingLayer = SortingLayer::Background;
  KeepWidth(backgrounds, kLandscapeWidth);
  auto& sky = backgrounds.Add<GallerySky>();
  sky.back = AddBlock(backgrounds, "sky", kWhite);
  sky.front = AddBlock(backgrounds, "next-sky", kWhite);
  return sky;
}

GalleryView& AddCarousel(GallerySky& sky) {
  Object& carousel = Object::Create("Carousel");
  MakeCanvas(carousel);
  KeepWidth(carousel, kLandscapeWidth);
  GalleryView::Pages pages, secondPages;
  for (const Pack pack : kPackOrder) pages.emplace_back(AddGalleryPage(carousel, sky, pack));
  // Only the packs on the device can be shown twice, and only when they are few.
  if (std::ranges::count_if(kPackOrder, IsPackBuiltIn) <= 3) {
    // These are full pages, not references to the first set: each adds another background and
    // another entry to `sky`. With more than three built-in packs the second list stays empty.
    for (const Pack pack : kPackOrder) secondPages.emplace_back(AddGalleryPage(carousel, sky, pack));
  }

  auto& gallery = carousel.Add<GalleryView>();
  gallery.galleryItemsHolder = pages;
  gallery.galleryItemsCloneHolder = secondPages;
  // Flat at the top, so that the scenery stands still while a snap overshoots.
  gallery.function = {{0, 0}, {0.5f, 0.5f, Linear}, {0.92f, 1, Linear}};
  gallery.backgroundMainMenuSound = AudioClip::Load("sounds/menu-melody");
  gallery.galleryToMenu = AudioClip::Load("sounds/gallery-to-menu");
  // Has to follow both loops, since AddGalleryPage leaves `_galleryView` unset. Buttons of a page
  // added later would have no view.
  for (GameButton* button : carousel.FindAllInChildren<GameButton>()) button->_galleryView = gallery;
  return gallery;
}

// The view receives the outer object, while a press shrinks only the graphic inside it. Both have
// their pivot on the side they are placed against, so they line up there.
Object& AddArrow(Object& canvas, GalleryView& gallery, bool isLeft) {
  const Vec2 side = isLeft ? kLeft : kRight;
  Object& arrow = canvas.AddChild(isLeft ? "left-arrow" : "right-arrow");
  Button& button = AddButton(arrow, "graphic", isLeft ? "ui/arrow-left" : "ui/arrow-right");
  RectTransform& graphic = button.GetObject().Rect();
  graphic.Pivot(side).Place(side, {}, graphic.sizeDelta);
  arrow.Rect().Pivot(side).Place(side, isLeft ? GalleryView::kLeftArrowAway : GalleryView::kRightArrowAway,
                                 graphic.sizeDelta);

  auto& turn = arrow.Add<BackgroundChecker>();
  turn.galleryView = gallery;
  button.onClick.Add(turn, isLeft ? &BackgroundChecker::LeftPack : &BackgroundChecker::RightPack);
  return arrow;
}

void AddControls(GalleryView& gallery) {
  Object& canvas = Object::Create("Controls");
  MakeCanvas(canvas, kControlsOrder);
  KeepWidth(canvas, kButtonsWidth);
  auto& insets = canvas.Add<GalleryButtonChanger>();
  gallery.leftButton = insets.leftButton = AddArrow(canvas, gallery, true);
  gallery.rightButton = insets.rightButton = AddArrow(canvas, gallery, false);

  Button& back = AddBackButton(canvas);
  // Overrides the place that AddBackButton chose but keeps its anchor in the upper left corner.
  back.GetObject().Rect().Pivot(kTopLeft).anchoredPosition = GalleryView::kBackButtonAway;
  back.onClick.Add(gallery, &GalleryView::LoadMenu);
  back.GetObject().Add<EscapeFunction>().galleryView = gallery;
  gallery.backButton = back.GetObject();
}

}  // namespace

void BuildGallery() {
  AddLandscapeCamera();
  GalleryView& gallery = AddCarousel(AddSky());
  gallery.eventSystem = AddEventSystem().GetObject();
  AddControls(gallery);
}
