#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/layout_group.h"
#include "menu/gallery/gallery_backgroun_animation_unit.h"
#include "toolkit/screen_utils.h"

// The small components of a gallery page. The first two are on the page, the others on its first child, the grid.

class PackStatusChecker : public engine::Component {
 public:
  // As the main menu spells it.
  std::string packNameToCheckStatus;

  const std::string& PackNameToCheckStatus() const { return packNameToCheckStatus; }
  bool IsPackToLoad() const;
  // Makes this the pack that the gallery and the main menu open on.
  void StoreAsPackToLoad() const;
};

class GalleryPackBackgroundHolder : public engine::Component {
 public:
  engine::Ref<::GalleryBackgrounAnimationUnit> galleryBackgrounAnimationUnit;

  ::GalleryBackgrounAnimationUnit& GalleryBackgrounAnimationUnit() const { return *galleryBackgrounAnimationUnit; }
};

class ChildCounter : public engine::Component {
 public:
  using Buttons = std::vector<engine::Ref<engine::Object>>;

  // The level buttons in reading order, until the gallery reverses them.
  Buttons children;

  Buttons& GetChildren() { return children; }
  void SetAllScaleSmall();

 protected:
  void Created() override;
};

class GalleryItems : public engine::Component {
 public:
  engine::Ref<engine::GridLayoutGroup> gridLayout;
  engine::Vec2 ipadCellSize{};
  // Despite its name, for ordinary phones. Long ones keep the grid's own cell size.
  engine::Vec2 longPhoneCellSize{};
  engine::Ref<engine::Object> backgroundObject;

  engine::Object& BackgroundObject() const { return *backgroundObject; }

 protected:
  void Start() override;
};

GalleryBackgrounAnimationUnit& BackgroundOfPage(const engine::Object& page);

// The class of screen that the gallery lays its pages and arrows out for. An upright window shows the gallery's 4:3
// view, widened to its width, and so takes the tablet's layout, whose grid leaves room for the arrows beside it.
EngineUtils::ScreenType GalleryScreenType();
