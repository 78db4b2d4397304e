#pragma once

#include <deque>

#include "engine/render/sprite.h"
#include "parents/content/documents.h"

// The settings assets through which the pages receive their content. They keep it for the whole run.
namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

struct IParentalContent {
  engine::Event<> OnUpdate;

  virtual ~IParentalContent() = default;
  // Takes its part of the document, and then raises OnUpdate.
  virtual void SetPageContent(const ForParentsData& data) = 0;
};

// The about-us page.
struct HomeContent : IParentalContent {
  std::string Heading;
  std::string Paragraph;
  ImageRecord ImgData;

  void SetPageContent(const ForParentsData& data) override;
};

struct PromoBlockContent {
  std::string Heading;
  std::string Paragraph;
  std::string ButtonName;
  std::string ButtonClickUrl;
  ImageRecord ButtonIconData;
  std::vector<ImageRecord> Gallery;

  void SetContent(const PromoData& promo);
  // Null for a picture that has not arrived.
  std::vector<Picture> GetGalleryContent() const;
};

// The home page. An update overwrites the blocks in place.
struct ProductsContent : IParentalContent {
  std::deque<PromoBlockContent> Promos;

  void SetPageContent(const ForParentsData& data) override;
};

struct DropDownContent {
  std::string Heading;
  std::string Paragraph;

  void SetContent(std::string heading, std::string paragraph);
};

struct FaqContent : IParentalContent {
  std::deque<DropDownContent> DropDowns;

  void SetPageContent(const ForParentsData& data) override;
};

struct DownloadsIcon {
  std::string Key;
  engine::Sprite Icon;
};

struct IDownloads {
  // Raised with the key of the item that was removed.
  engine::Event<std::string> OnDelete;

  virtual ~IDownloads() = default;
  virtual void SetPageContent(std::string heading, std::string paragraph, std::vector<DownloadsIcon> icons) = 0;
};

struct DownloadsContent : IParentalContent, IDownloads {
  std::string Heading;
  std::string Paragraph;
  std::vector<DownloadsIcon> DownloadsIcons;

  // The service has nothing for this page.
  void SetPageContent(const ForParentsData&) override {}
  void SetPageContent(std::string heading, std::string paragraph, std::vector<DownloadsIcon> icons) override;
  void RemoveItem(std::string key);
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
