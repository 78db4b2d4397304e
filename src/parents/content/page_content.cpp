/*
 * Copies the parts of a parsed data document into the contents that the pages show. The
 * document-fed contents fill their fields first and raise OnUpdate last, so a listener never sees
 * a half-made update. Pictures are shared, not copied: the contents hold the document's own
 * records, and a texture set later appears in both. The downloads page is filled by its caller
 * instead and raises an event only on removal.
 */
#include "parents/content/page_content.h"

#include "engine/core/log.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;

void HomeContent::SetPageContent(const ForParentsData& data) {
  // Needs a HomeData. ReadDataDocument always sets it, but a default-made ForParentsData has none.
  Heading = data.HomeData->Title;
  Paragraph = data.HomeData->Description;
  ImgData = data.HomeData;
  OnUpdate();
}

void PromoBlockContent::SetContent(const PromoData& promo) {
  Heading = promo.Title;
  Paragraph = promo.Description;
  ButtonName = promo.ButtonTitle;
  ButtonClickUrl = promo.ButtonUrl;
  Gallery = promo.Attachments;
  // The promo's icon record starts out empty and gets its hash and path here, before it is shared
  // with the block.
  promo.SetButtonImageData(promo.ButtonIconMd5, promo.ButtonIconPath);
  ButtonIconData = promo.ButtonImgData;
}

std::vector<Picture> PromoBlockContent::GetGalleryContent() const {
  std::vector<Picture> pictures;
  // Missing pictures stay in as nulls, so positions match those in Gallery.
  for (const ImageRecord& record : Gallery) pictures.push_back(record->Texture);
  return pictures;
}

void ProductsContent::SetPageContent(const ForParentsData& data) {
  const auto& products = data.ProductsData;
  log::Info("Promos [{}]  data [{}]", Promos.size(), "ForParentsData");
  log::Info("data.ProductsData [{}]  data.ProductsData.Count [{}]", "PromoData", products.size());
  // Surplus blocks go from the end and new ones start empty. A deque keeps references to the
  // remaining blocks valid even as it grows, which a vector would not.
  Promos.resize(products.size());
  for (size_t i = 0; i < products.size(); ++i) {
    log::Info("Promos[i] [{}]  data.ProductsData[i] [{}]", Promos[i].Heading, products[i].Title);
    Promos[i].SetContent(products[i]);
    if (Promos[i].Heading.empty()) log::Error("Promos[{}] has came empty!", i);
  }
  OnUpdate();
}

void DropDownContent::SetContent(std::string heading, std::string paragraph) {
  Heading = std::move(heading);
  Paragraph = std::move(paragraph);
}

void FaqContent::SetPageContent(const ForParentsData& data) {
  DropDowns.resize(data.FaqData.size());
  for (size_t i = 0; i < DropDowns.size(); ++i) {
    DropDowns[i].SetContent(data.FaqData[i].Question, data.FaqData[i].Answer);
    if (DropDowns[i].Heading.empty()) log::Error("DropDown[{}] has came empty!", i);
  }
  OnUpdate();
}

void DownloadsContent::SetPageContent(std::string heading, std::string paragraph, std::vector<DownloadsIcon> icons) {
  Heading = std::move(heading);
  Paragraph = std::move(paragraph);
  DownloadsIcons = std::move(icons);
}

// The key is a copy, so it outlives the erased item and can still be announced.
void DownloadsContent::RemoveItem(std::string key) {
  const auto item = std::ranges::find(DownloadsIcons, key, &DownloadsIcon::Key);
  if (item == DownloadsIcons.end()) return;
  DownloadsIcons.erase(item);
  OnDelete(key);
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
