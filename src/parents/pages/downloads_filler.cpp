/*
 * Lists the downloads and deletes them singly or all together. Start hides the container's first
 * child and the delete button before Init fills the list, so an empty list shows neither. A first
 * click on an item arms it by showing its bin, and a second click while the bin is shown removes
 * it. The object's name carries the key by which Remove finds the content.
 */
#include "parents/pages/downloads_filler.h"

#include "engine/core/log.h"
#include "engine/device/alerts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;

namespace {

constexpr Color kArmedTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kTintSeconds = 0.2f;
constexpr float kArmedSeconds = 2;

Object& BinOf(const Object& item) { return item.Child(0); }

}  // namespace

void DownloadsFiller::Start() {
  _icon = _itemContainer->Child(0).SetActive(false).Get<Image>();
  _deleteButton->SetActive(false);
  Init();
}

void DownloadsFiller::Init() {
  log::Info("DownloadsFiller Init");
  const auto& content = Content<DownloadsContent>();
  _heading->text = content.Heading;
  _paragraph->text = content.Paragraph;
  for (const DownloadsIcon& icon : content.DownloadsIcons) {
    // Comparing addresses works only because icon is a reference into the list. The first entry
    // reuses the existing child, and the others are made from the template.
    const bool isFirst = &icon == &content.DownloadsIcons.front();
    FillItem(isFirst ? _icon->GetObject() : Instantiate(_itemTemplate, _itemContainer.Get()), icon);
    _deleteButton->SetActive(true);
  }
}

void DownloadsFiller::FillItem(Object& item, const DownloadsIcon& icon) {
  item.SetActive(true).name = icon.Key;
  item.Get<Image>().sprite = icon.Icon;
  item.Get<Button>().onClick.Add(*this, [this, &item] { OnClick(item); });
}

void DownloadsFiller::OnClick(Object& item) {
  if (BinOf(item).IsActiveSelf()) return Remove(item);
  // A task, so that an item does not stay armed when the page is hidden meanwhile.
  StartTask(Arm(item));
}

Task DownloadsFiller::Arm(Ref<Object> item) {
  BinOf(*item).SetActive(true);
  tween::Tint(item->Get<Image>(), kArmedTint, kTintSeconds).Ease(OutSine);
  co_await Seconds(kArmedSeconds);
  // The item may have been removed during the wait; its Ref then tests false.
  if (!item) co_return;
  BinOf(*item).SetActive(false);
  tween::Tint(item->Get<Image>(), kWhite, kTintSeconds).Ease(InSine);
}

// Only "Yes" carries a callback, so "Cancel" changes nothing.
void DownloadsFiller::OnDeleteAll() {
  Alerts::Show(
      {"Are you sure?", "All downloads will be deleted.", {{"Yes", {*this, &DownloadsFiller::RemoveAll}}, {"Cancel"}}});
}

void DownloadsFiller::Remove(Object& item) {
  Content<DownloadsContent>().RemoveItem(item.name);
  item.Destroy();
}

void DownloadsFiller::RemoveAll() {
  // Counting down keeps the remaining indexes valid whether or not a destroyed child leaves the
  // container at once.
  for (int i = _itemContainer->ChildCount(); i-- > 0;) Remove(_itemContainer->Child(i));
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
