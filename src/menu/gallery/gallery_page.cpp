/*
 * Keeps the pack to open on in the prefs, shrinks that pack's buttons ahead of their entrance, and
 * sizes a page's grid by the class of screen.
 */
#include "menu/gallery/gallery_page.h"

#include "engine/core/screen.h"
#include "engine/store/prefs.h"
#include "menu/menu_prefs.h"

using namespace engine;

bool PackStatusChecker::IsPackToLoad() const { return Prefs::GetString(kPackToLoadKey) == packNameToCheckStatus; }

void PackStatusChecker::StoreAsPackToLoad() const { Prefs::SetString(kPackToLoadKey, packNameToCheckStatus); }

// Buttons start at scale 0 only on a page of the stored pack, where GalleryView then grows them.
void ChildCounter::Created() {
  if (GetObject().Parent()->Get<PackStatusChecker>().IsPackToLoad()) SetAllScaleSmall();
}

void ChildCounter::SetAllScaleSmall() {
  for (const Ref<Object>& button : children) button->SetScale(0);
}

void GalleryItems::Start() {
  if (GalleryScreenType() == EngineUtils::ScreenType::Tablet) gridLayout->cellSize = ipadCellSize;
  if (GalleryScreenType() == EngineUtils::ScreenType::Phone) gridLayout->cellSize = longPhoneCellSize;
}

GalleryBackgrounAnimationUnit& BackgroundOfPage(const Object& page) {
  return page.Get<GalleryPackBackgroundHolder>().GalleryBackgrounAnimationUnit();
}

EngineUtils::ScreenType GalleryScreenType() {
  // A window of 1080 by 1920 counts as a tablet whatever the device, while a square one is left to
  // ScreenUtils.
  const bool isUpright = Screen::Width() < Screen::Height();
  return isUpright ? EngineUtils::ScreenType::Tablet : EngineUtils::ScreenUtils::GetScreenType();
}
