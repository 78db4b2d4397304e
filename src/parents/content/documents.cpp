/*
 * Turns the JSON text of the two documents into plain records and gives those records their few
 * behaviours. Both readers start alike: a text that does not parse becomes a default Json, the
 * required members are tested on it, and nullopt is returned before any record is built. Pictures
 * pass through ReadPictureHash, where an empty hash marks one that is not to be fetched.
 */
#include "parents/content/documents.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/url.h"
#include "engine/store/files.h"
#include "engine/store/json.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages {

using namespace engine;

namespace {

std::string ReadShownText(const Json& value) {
  return CutBetweenCharacters(value.AsText(), ForParentsData::kMaxTextBytes);
}

// Empty for a picture that cannot be cached.
std::string ReadPictureHash(const Json& md5, const Json& path) {
  // FileName later returns this same last segment, so the check covers the very name the cached
  // file gets. Blanking the hash is enough to drop the picture, since HasPicture looks at nothing
  // else.
  return files::IsPlainName(LastSegment(path.AsString())) ? md5.AsText() : "";
}

template <class Record>
std::shared_ptr<Record> ReadPicture(const Json& picture) {
  return std::make_shared<Record>(ReadPictureHash(picture["md5"], picture["path"]), picture["path"].AsString());
}

PromoData ReadPromo(const Json& json) {
  PromoData promo;
  promo.Title = ReadShownText(json["title"]);
  promo.Description = ReadShownText(json["description"]);
  promo.ButtonUrl = json["url"].AsString();
  promo.ButtonTitle = ReadShownText(json["button_title"]);
  promo.ButtonIconPath = json["button_icon"].AsString();
  promo.ButtonIconMd5 = ReadPictureHash(json["icon_md5"], json["button_icon"]);
  for (const Json& attachment : json["attachments"].Items()) {
    // The limit counts the pictures kept, not the entries read. Of seven entries whose first two
    // have no md5, the other five all get in.
    if (promo.Attachments.size() == ForParentsData::kMaxAttachments) break;
    if (const auto record = ReadPicture<ImageData>(attachment); record->HasPicture())
      promo.Attachments.push_back(record);
  }
  return promo;
}

std::shared_ptr<HomepageData> ReadHomepage(const Json& json) {
  const auto homepage = ReadPicture<HomepageData>(json);
  homepage->Title = ReadShownText(json["title"]);
  homepage->Description = ReadShownText(json["description"]);
  return homepage;
}

}  // namespace

bool ForParentsMetaData::HasWebAddresses() const { return IsWebAddress(Domain) && IsWebAddress(DataPath); }

std::string ImageData::FileName() const { return LastSegment(ImgPath); }

void ImageData::SetTexture(Picture texture) {
  // The texture must not be null, as its name is written here. It is stored and named before the
  // event, so a listener finds both in place.
  Texture = texture;
  texture->name = ImgPath;
  log::Info("=======set tex============= ------ {} texture.name: {}", Md5Hash, texture->name);
  OnUpdate(texture);
}

void PromoData::SetButtonImageData(std::string md5, std::string path) const {
  // Const covers only the pointer, not the record behind it. Copies of a promo share that record,
  // so they all see the change.
  ButtonImgData->Md5Hash = std::move(md5);
  ButtonImgData->ImgPath = std::move(path);
}

std::optional<ForParentsMetaData> ReadMetaDocument(std::string_view text) {
  const Json json = Json::Parse(text).value_or(Json());
  // The addresses are not judged here; HasWebAddresses does that.
  if (json["md5"].IsNull()) return std::nullopt;
  return ForParentsMetaData{json["md5"].AsText(), json["root"].AsString(), json["data"].AsString()};
}

std::optional<ForParentsData> ReadDataDocument(std::string_view text) {
  const Json json = Json::Parse(text).value_or(Json());
  // Empty arrays pass, so a document without promos or questions is still accepted.
  if (!json["cross-promotion"].IsArray() || !json["homepage"].IsObject() || !json["faq"].IsArray()) return std::nullopt;

  ForParentsData data;
  data.HomeData = ReadHomepage(json["homepage"]);
  for (const Json& promo : json["cross-promotion"].Items()) {
    // Eight promos with five attachments and an icon each, plus the homepage picture, make 8 * 6 +
    // 1 = 49 pictures.
    if (data.ProductsData.size() == ForParentsData::kMaxProducts) break;
    data.ProductsData.push_back(ReadPromo(promo));
  }
  for (const Json& entry : json["faq"].Items()) {
    if (data.FaqData.size() == ForParentsData::kMaxQuestions) break;
    data.FaqData.push_back({ReadShownText(entry["question"]), ReadShownText(entry["answer"])});
  }
  return data;
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents::Pages
