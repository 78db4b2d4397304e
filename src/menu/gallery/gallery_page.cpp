#include "menu/gallery/gallery_page.h"

#include "engine/store/prefs.h"
#include "menu/menu_prefs.h"
#include "toolkit/screen_utils.h"

using namespace engine;

bool PackStatusChecker::IsPackToLoad() const { return Prefs::GetString(kPackToLoadKey) == packNameToCheckStatus; }

void PackStatusChecker::StoreAsPackToLoad() const { Prefs::SetString(kPackToLoadKey, packNameToCheckStatus); }

void ChildCounter::Created() {
  if (GetObject().Parent()->Get<PackStatusChecker>().IsPackToLoad()) SetAllScaleSmall();
}

void ChildCounter::SetAllScaleSmall() {
  for (const Ref<Object>& button : children) button->SetScale(0);
}

void GalleryItems::Start() {
  if (EngineUtils::ScreenUtils::IsTablet()) gridLayout->cellSize = ipadCellSize;
  if (EngineUtils::ScreenUtils::IsPhone()) gridLayout->cellSize = longPhoneCellSize;
}

GalleryBackgrounAnimationUnit& BackgroundOfPage(const Object& page) {
  return page.Get<GalleryPackBackgroundHolder>().GalleryBackgrounAnimationUnit();
}
