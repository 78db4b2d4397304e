/*
 * Builds the shelf's cards from app records and answers the press of their button. MakeItems waits
 * for the pictures in list order, then fills a card through SetItemInfo and SetItemType. A press
 * later works from the bundle id, type and installed flag stored at that time.
 */
#include "shelf/shelf_item.h"

#include "engine/core/log.h"
#include "engine/device/bridge.h"
#include "engine/device/device.h"
#include "engine/locale/catalogue.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_locals.h"
#include "shelf/shelf_pictures.h"
#include "shelf/shelf_sound.h"

namespace EngineUtils::Shelf {

using namespace engine;

namespace {

constexpr float kLockSeconds = 1;

void ShowText(Text& label, const locale::TableText& entry, Font font) {
  label.font = font;
  label.text = entry.text;
  label.visualOrder = entry.visualOrder;
}

void LaunchApp(const std::string& bundleId) {
  const NativeValue activity = Bridge::CurrentActivity();
  // Android returns null here for a package that is gone or has no activity to launch, and the
  // press then starts nothing.
  const NativeValue intent = activity.Call("getPackageManager").Call("getLaunchIntentForPackage", {bundleId});
  if (!intent.IsNull()) activity.Call("startActivity", {intent});
}

}  // namespace

void ShelfItem::Start() {
  title->font = description->font = currentlyUsedFont();
  audioSource = EffectSourceOf(GetObject());
}

Font ShelfItem::currentlyUsedFont() const {
  return locale::CurrentLanguage() == "Thai" ? usedFontForThai : usedFontForAll;
}

// The apps are taken by value because the coroutine outlives the call: ShelfScene::Fill passes a
// local list that is gone after the first wait.
Task ShelfItem::MakeItems(std::vector<std::shared_ptr<ShelfItemInfo>> apps, Ref<ShelfItem> bigBanner,
                          Template smallBanner, Ref<Object> list) {
  // All decode at once, a few at a time, however long the first takes.
  std::vector<PictureLoad> pictures;
  // Adds one load per app, so pictures[i] belongs to apps[i] in the loop below. The list is empty
  // only for the first app, which therefore loads its banner.
  for (const auto& app : apps) {
    const bool isBig = pictures.empty();
    pictures.emplace_back(*list, ShelfData::GetShelfFilePath(isBig ? app->banner : app->icon),
                          isBig ? kBannerWidth : kIconWidth);
  }
  for (size_t i = 0; i < apps.size(); ++i) {
    // Waiting by index keeps the cards in list order: if picture 2 is ready before picture 1, card
    // 1 is still made first.
    co_await pictures[i];
    const bool isBig = i == 0;
    const Sprite picture = pictures[i].Sprite();
    if (!isBig) log::Info("TEXTURE {}", picture ? "LOADED" : "NOT FOUND");
    // The size follows the index, so when the first picture is missing the second app still
    // becomes a small card.
    if (!picture) continue;
    ShelfItem& item = isBig ? *bigBanner : Instantiate(smallBanner, list.Get()).Get<ShelfItem>();
    item.SetItemInfo(picture, *apps[i]);
    item.SetItemType(isBig ? ItemType::BigBanner : ItemType::SmallBanner);
  }
}

void ShelfItem::SetItemInfo(Sprite itemIcon, const ShelfItemInfo& appInfo) {
  bundleId = appInfo.bundleId;
  url = appInfo.url;
  icon->sprite = std::move(itemIcon);
  title->text = appInfo.title;
  description->text = appInfo.description;

  const Font font = currentlyUsedFont();
  if (featuredText) ShowText(*featuredText, ShelfLocals::GetDefaultLanguageFeatured(), font);
  log::Info("ITEM FONT CHANGED TO: {}", font.Name());
  // Stored once, so that the button's text and the later press agree even if the app is installed
  // or removed in between.
  canOpenApp = IsInstalled(appInfo);
  log::Info("CanOpenApplication with bundle {} installed: {}", canOpenApp ? "IS" : "IS NOT", bundleId);
  const auto action = canOpenApp ? ShelfLocals::GetDefaultLanguageOpen() : ShelfLocals::GetDefaultLanguageGetNow();
  ShowText(getNowButton->FindChild("Text")->Get<Text>(), action, font);
  getNowButton->SetActive(true);
}

void ShelfItem::OnGetNowButtonPressed() {
  // The big banner is place 1. A small card counts from its sibling index, so the first child,
  // index 0, reports 2.
  const int position = itemType == ItemType::BigBanner ? 1 : GetObject().SiblingIndex() + 2;
  (*OnGetNowButtonClicked)(bundleId, position);
  log::Info("OnGetNowButtonPressed()");
  audioSource->PlayOneShot(clickSound);
  StartTask(LockButton());

  if (!canOpenApp && url.empty()) return;
  ShelfData::OnNotInstalledAppHasOpened(bundleId);
  if (canOpenApp) return LaunchApp(bundleId);
  Device::Current().OpenUrl("market://details?id=" + bundleId);
}

// Stops the button's image from taking touches for kLockSeconds, so a quick second tap does not
// launch the app or open the store again.
Task ShelfItem::LockButton() {
  const Ref<Image> face = getNowButton->Find<Image>();
  if (!face) co_return;
  face->raycastTarget = false;
  co_await Seconds(kLockSeconds);
  face->raycastTarget = true;
}

}  // namespace EngineUtils::Shelf
