#include "parents/pages/home_filler.h"

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "parents/links/link_opener.h"
#include "toolkit/swipeable_gallery.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;
using VTToolkitUtilities::AppUtils::Engine::SwipeableGallery;

using ::VTToolkitUtilities::VTToolkitUtilities::AppUtils::Engine::LinkOpener;

namespace {

enum TextBlockChild { kHeading, kParagraph, kPlainButton, kIconButton };

}  // namespace

void HomeFiller::Init() {
  log::Info("HomeFiller Init");
  _buttons.clear();
  _buttons2.clear();
  _galleryImageCount = 0;
  const auto& promos = Content<ProductsContent>().Promos;
  for (size_t i = 0; i < _imageBlocks.size(); ++i) {
    _imageBlocks[i]->SetActive(i < promos.size());
    _textBlocks[i]->SetActive(i < promos.size());
    if (i < promos.size()) FillBlock(*_textBlocks[i], promos[i]);
  }
}

void HomeFiller::FillBlock(Object& block, const PromoBlockContent& promo) {
  block.Child(kHeading).Child(0).Get<Text>().text = promo.Heading;
  block.Child(kParagraph).Child(0).Get<Text>().text = promo.Paragraph;
  BindButton(ShowButton(block, promo), promo.ButtonClickUrl);
  for (const ImageRecord& record : promo.Gallery) {
    ++_galleryImageCount;
    record->OnUpdate.Add(*this, &HomeFiller::OnUpdateGallery);
  }
}

Object& HomeFiller::ShowButton(Object& block, const PromoBlockContent& promo) {
  ImageData& icon = *promo.ButtonIconData;
  Object& plainButton = block.Child(kPlainButton).SetActive(!icon.HasPicture());
  Object& iconButton = block.Child(kIconButton).SetActive(icon.HasPicture());
  if (!icon.HasPicture()) {
    plainButton.Child(0).Get<Text>().text = promo.ButtonName;
    return plainButton;
  }
  iconButton.Child(1).Get<Text>().text = promo.ButtonName;
  iconButton.Child(0).name = icon.ImgPath;
  _buttons.emplace(icon.ImgPath, iconButton.Child(0));
  icon.OnUpdate.Add(*this, &HomeFiller::OnUpdate);
  return iconButton;
}

void HomeFiller::BindButton(Object& button, const std::string& url) {
  _buttons2.emplace(url, button);
  auto& opener = button.Get<LinkOpener>();
  opener.ClearLinks();
  opener.AddLink(url);

  Event<>& onClick = button.Get<Button>().onClick;
  onClick.RemoveAll(opener);
  onClick.Add(opener, [this, url] {
    log::Info("--------------------------- {}", url);
    _buttons2.at(url)->Get<LinkOpener>().OnButtonClick(url);
  });
}

void HomeFiller::OnUpdate(Picture texture) {
  log::Info("HomeFiller button icon OnUpdate{}", texture->name);
  for (const auto& [path, icon] : _buttons) {
    if (path == texture->name) icon->Get<Image>().sprite = Sprite::Whole(texture);
  }
}

void HomeFiller::OnUpdateGallery(Picture texture) {
  log::Info("HomeFiller gallery image OnUpdate{}", texture->name);
  if (--_galleryImageCount > 0) return;
  const auto& promos = Content<ProductsContent>().Promos;
  for (size_t i = 0; i < std::min(_imageBlocks.size(), promos.size()); ++i) {
    auto& gallery = _imageBlocks[i]->Child(0).Child(0).Get<SwipeableGallery>();
    // A gallery that has held a single picture has given up its arrows.
    gallery._hasNavigation = true;
    gallery.SetContent(promos[i].GetGalleryContent());
  }
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
