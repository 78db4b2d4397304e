#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"

// The two documents of the parents' content service, and the records they are read into.
namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using Picture = std::shared_ptr<engine::Texture>;

struct ForParentsMetaData {
  std::string Md5Hash;
  // The base address of the pictures, and the full address of the data document.
  std::string Domain;
  std::string DataPath;

  bool HasWebAddresses() const;
};

// A picture that a document names. Everyone shares the one record, so all see the picture when it arrives.
struct ImageData {
  // The service's hash, which is the cache key. Empty when there is no picture to fetch.
  std::string Md5Hash;
  std::string ImgPath;
  Picture Texture;
  engine::Event<Picture> OnUpdate;

  ImageData(std::string md5, std::string path) : Md5Hash(std::move(md5)), ImgPath(std::move(path)) {}

  bool HasPicture() const { return !Md5Hash.empty(); }
  // The last segment of the path, which names the cached file.
  std::string FileName() const;
  // Names the texture after the path, by which a listener finds its place.
  void SetTexture(Picture texture);
};
using ImageRecord = std::shared_ptr<ImageData>;

struct HomepageData : ImageData {
  using ImageData::ImageData;

  std::string Title;
  std::string Description;
};

struct PromoData {
  std::string Title;
  std::string Description;
  std::string ButtonUrl;
  std::string ButtonTitle;
  std::string ButtonIconPath;
  // Empty for a button without an icon.
  std::string ButtonIconMd5;
  std::vector<ImageRecord> Attachments;
  ImageRecord ButtonImgData = std::make_shared<ImageData>("", "");

  void SetButtonImageData(std::string md5, std::string path) const;
};

struct DropDownData {
  std::string Question;
  std::string Answer;
};

struct ForParentsData {
  // Each picture costs a download, memory and a file, and each text its layout, so a runaway document is cut short.
  // Even then a document may hold 49 pictures, which at their largest take 784 MiB.
  static constexpr size_t kMaxProducts = 8;
  static constexpr size_t kMaxAttachments = 5;
  static constexpr size_t kMaxQuestions = 50;
  static constexpr size_t kMaxTextBytes = 4000;

  std::vector<PromoData> ProductsData;
  std::shared_ptr<HomepageData> HomeData;
  std::vector<DropDownData> FaqData;
};

// Both readers take any bytes.

// Nothing unless the text has a top-level "md5", which is what tells the documents apart.
std::optional<ForParentsMetaData> ReadMetaDocument(std::string_view text);
// Nothing when the text does not parse or lacks one of its three members. A picture without an md5, or whose name could
// not be a file's, is left out.
std::optional<ForParentsData> ReadDataDocument(std::string_view text);

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
