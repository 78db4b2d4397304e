/*
 * Fills the page with app cards when there are apps to show, and otherwise starts a download. Fill
 * runs only from Start, so a download begun here does not add cards to the page already open.
 */
#include "shelf/shelf_for_parents.h"

#include "engine/core/log.h"
#include "shelf/shelf_item.h"

namespace EngineUtils::Shelf {

using namespace engine;

void ShelfForParents::Start() {
  loadingLayer->SetActive(false);
  shelfItems = ShelfData::ShelfRotationLogic();
  if (shelfItems.empty()) return FetchForNextTime();
  Fill();
}

void ShelfForParents::FetchForNextTime() {
  const Object* holder = Scenes::FindObject("ShelfData");
  if (holder) StartRoutine(holder->Get<ShelfData>().DownloadMetaJson(ShelfData::GetShelfUrl("")));
}

void ShelfForParents::Fill() {
  StartRoutine(ShelfItem::MakeItems(shelfItems, bigBanner->Find<ShelfItem>(), smallBannerTemplate, allGames));
}

void ShelfForParents::OnCloseButtonPresses() {
  // Start may have found no apps, and front() needs a non-empty list; the menu loads either way.
  if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
  Scenes::Load("MainMenu");
}

}  // namespace EngineUtils::Shelf
