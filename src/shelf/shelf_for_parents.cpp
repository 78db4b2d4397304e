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
  StartRoutine(LoadBigBanner(shelfItems.front()));
  for (size_t i = 1; i < shelfItems.size(); ++i) {
    const bool added = ShelfItem::AddSmallBanner(smallBannerTemplate, *allGames, *shelfItems[i]);
    log::Info("TEXTURE {}", added ? "LOADED" : "NOT FOUND");
  }
}

// The largest picture is decoded in a frame of its own.
Task ShelfForParents::LoadBigBanner(ShelfData::App app) {
  co_await NextFrame();
  if (!bigBanner->Get<ShelfItem>().FillAsBigBanner(*app)) log::Info("Cannot read the picture {}", app->banner);
}

void ShelfForParents::OnCloseButtonPresses() {
  if (!shelfItems.empty()) ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
  Scenes::Load("MainMenu");
}

}  // namespace EngineUtils::Shelf
