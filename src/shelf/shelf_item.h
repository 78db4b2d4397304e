#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/scenes.h"
#include "engine/core/service.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "shelf/shelf_documents.h"

namespace EngineUtils::Shelf {

// The card of one app, with a button that launches it or opens its store page.
class ShelfItem : public engine::Component {
 public:
  // A big one shows the app's banner, a small one its icon.
  enum class ItemType { BigBanner, SmallBanner };

  // With the bundle id and the place on the screen, from 1.
  static inline engine::RunScoped<engine::Event<std::string, int>> OnGetNowButtonClicked;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> description;
  // May be absent.
  engine::Ref<engine::Text> featuredText;
  // An image with the child "Text". It may start inactive: filling the item shows it.
  engine::Ref<engine::Object> getNowButton;
  engine::Ref<engine::AudioClip> clickSound;
  engine::Font usedFontForThai;
  engine::Font usedFontForAll;

  std::string url;
  std::string bundleId;
  // The app was installed when the item was filled.
  bool canOpenApp = false;
  ItemType itemType = ItemType::SmallBanner;

  // The first app becomes the big banner, and each other one a copy of `smallBanner` under `list`, in order as their
  // pictures arrive from the workers that decode them. An app whose picture is not in the cache gets no item.
  static engine::Task MakeItems(std::vector<std::shared_ptr<ShelfItemInfo>> apps, engine::Ref<ShelfItem> bigBanner,
                                engine::Template smallBanner, engine::Ref<engine::Object> list);

  void SetItemInfo(engine::Sprite itemIcon, const ShelfItemInfo& appInfo);
  void SetItemType(ItemType type) { itemType = type; }
  void OnGetNowButtonPressed();

 protected:
  void Start() override;

 private:
  engine::Font currentlyUsedFont() const;
  engine::Task LockButton();

  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace EngineUtils::Shelf
