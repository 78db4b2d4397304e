#pragma once

#include "engine/core/scenes.h"
#include "shelf/shelf_data.h"

namespace EngineUtils::Shelf {

// The parents' shelf page: the first app as a big banner, and all the others, installed or not, as small ones.
class ShelfForParents : public engine::Component {
 public:
  engine::Template smallBannerTemplate;
  // Carries a ShelfItem.
  engine::Ref<engine::Object> bigBanner;
  engine::Ref<engine::Object> allGames;
  engine::Ref<engine::Object> loadingLayer;

  void OnCloseButtonPresses();

 protected:
  void Start() override;

 private:
  void Fill();
  void FetchForNextTime();

  ShelfData::Apps shelfItems;
};

}  // namespace EngineUtils::Shelf
