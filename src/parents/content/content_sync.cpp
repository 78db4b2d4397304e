// The content half of ForParentsController. An update is committed only once all its pictures are in the cache, so one
// that was cut short is fetched again at the next visit.
#include <set>

#include "engine/core/log.h"
#include "engine/render/outside_picture.h"
#include "parents/for_parents_controller.h"
#include "toolkit/app_player_prefs.h"
#include "toolkit/app_storage.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using namespace engine;
using namespace VTToolkitUtilities::AppUtils::Storage;

using namespace Pages;

namespace {

constexpr AppSection kSection = AppSection::Parental;
constexpr const char* kDataFile = "Data";
// Each download holds its picture's bytes and then its pixels until it is stored.
constexpr int kPicturesAtOnce = 3;

std::vector<ImageRecord> PicturesOf(const ForParentsData& data) {
  std::vector<ImageRecord> records{data.HomeData};
  for (const PromoData& promo : data.ProductsData) {
    promo.SetButtonImageData(promo.ButtonIconMd5, promo.ButtonIconPath);
    records.push_back(promo.ButtonImgData);
    records.insert(records.end(), promo.Attachments.begin(), promo.Attachments.end());
  }
  std::erase_if(records, [](const ImageRecord& record) { return !record->HasPicture(); });
  return records;
}

bool IsListedAsCached(const ImageData& record) {
  return AppPlayerPrefs::GetString(kSection, AppStorageKey::ImagesMd5).find(record.Md5Hash) != std::string::npos;
}

void ListAsCached(const ImageData& record) {
  if (!IsListedAsCached(record)) AppPlayerPrefs::AddString(kSection, AppStorageKey::ImagesMd5, record.Md5Hash);
}

}  // namespace

void ForParentsController::CheckContentUpdate(const std::string& json) {
  log::Info("CheckContentUpdate");
  if (const auto meta = ReadMetaDocument(json)) return CheckMetaDocument(*meta);
  _jsonData = json;
  SaveUpdatedContent();
}

void ForParentsController::CheckMetaDocument(const ForParentsMetaData& meta) {
  // A meta document that names itself as the data would otherwise be fetched for ever.
  if (_pictureRoot) return RejectDocument("a second meta document came in place of the data");
  if (!meta.HasWebAddresses()) return RejectDocument("its root and data are not both web addresses");
  _pictureRoot = meta.Domain;
  if (AppPlayerPrefs::GetString(kSection, AppStorageKey::Meta) == meta.Md5Hash) return LoadExistContent();

  _currentMetaMd5Hash = meta.Md5Hash;
  AppStorage::SetDomain(meta.Domain);
  _dataRequested = true;
  _webContentRequester->SendRequest(meta.DataPath);
}

void ForParentsController::RejectDocument(std::string_view reason) {
  log::Error("A parents' content document is unusable: {} ({})", reason, DocumentAddress());
  _jsonData.clear();
  LoadExistContent();
}

// The document in hand came from the data request once there has been one, and from the meta request before.
const std::string& ForParentsController::DocumentAddress() const {
  return (_dataRequested ? _webContentRequester : _metaRequester)->AnsweredAddress();
}

void ForParentsController::SaveUpdatedContent() {
  log::Info("SaveUpdatedContent");
  auto data = ReadDataDocument(_jsonData);
  if (!data) return RejectDocument("it does not parse or lacks a member");
  ShowDocument(std::move(*data));
}

void ForParentsController::LoadExistContent() {
  log::Info("LoadExistContent");
  // Having nothing cached is no error: without a service it is the usual case.
  const auto cached =
      AppStorage::HasJSON(kSection, kDataFile) ? AppStorage::LoadJSON(kSection, kDataFile) : std::nullopt;
  if (auto data = ReadDataDocument(cached.value_or(""))) return ShowDocument(std::move(*data));
  // The hash outlives a wiped data folder, and would keep the document from ever being fetched again.
  if (!AppPlayerPrefs::GetString(kSection, AppStorageKey::Meta).empty()) {
    AppPlayerPrefs::SetString(kSection, AppStorageKey::Meta, "");
  }
  _preloader->Hide();
}

void ForParentsController::ShowDocument(ForParentsData data) {
  _forParentsData = std::move(data);
  SetTextContent();
  ParseImageData();
  StartRoutine(LoadLocalImages());
  if (_pictureRoot) StartRoutine(LoadWebImages());
}

void ForParentsController::SetTextContent() {
  log::Info("===SetTextContent===");
  for (const auto& content : _pagesContent) content->SetPageContent(_forParentsData);
}

void ForParentsController::ParseImageData() {
  _localImages.clear();
  _webImages.clear();
  for (const ImageRecord& record : PicturesOf(_forParentsData)) {
    (IsListedAsCached(*record) ? _localImages : _webImages).push_back(record);
  }
  _webImagesCount = int(_webImages.size());
}

Task ForParentsController::LoadLocalImages() {
  while (!_localImages.empty()) {
    co_await NextFrame();
    if (_localImages.empty()) break;
    const ImageRecord record = _localImages.back();
    const auto file = AppStorage::GetTexturePath(kSection, record->FileName());
    const OutsidePicture picture = OutsidePicture::FromFile(*this, file.value_or(""));
    co_await picture;
    // Only now, so that the web routine, which waits for the list to empty, sees a picture that has to be fetched.
    std::erase(_localImages, record);
    if (picture.Texture()) {
      record->SetTexture(picture.Texture());
    } else {
      _webImages.push_back(record);
      ++_webImagesCount;
    }
  }
  if (_webImagesCount <= 0 || !_pictureRoot) _preloader->Hide();
}

Task ForParentsController::LoadWebImages() {
  co_await Until([this] { return _localImages.empty(); });
  if (_webImages.empty()) co_return FinishUpdate();

  AppStorage::SetDomain(*_pictureRoot);
  std::set<std::string> requested;
  for (auto records = _webImages; !records.empty(); records.pop_back()) {
    if (!requested.insert(records.back()->ImgPath).second) continue;
    co_await NextFrame();
    co_await Until([this] { return _webContentRequester->PicturesInFlight() < kPicturesAtOnce; });
    _webContentRequester->DownloadImage(records.back()->ImgPath);
  }
}

void ForParentsController::OnTextureDownloaded(const std::string& url, Picture texture) {
  const auto awaitsIt = [&](const ImageRecord& record) {
    return !record->Texture && _pictureRoot.value_or("") + "/" + record->ImgPath == url;
  };
  std::vector<ImageRecord> records;
  std::ranges::copy_if(_webImages, std::back_inserter(records), awaitsIt);
  if (records.empty()) return;

  for (const ImageRecord& record : records) record->SetTexture(texture);
  const auto stored = [this, records](bool isStored) { OnPictureStored(records, isStored); };
  AppStorage::SaveTexture2DOnWorker(*this, kSection, records.front()->FileName(), *texture, stored);
}

void ForParentsController::OnPictureStored(const std::vector<ImageRecord>& records, bool isStored) {
  if (isStored) std::ranges::for_each(records, [](const ImageRecord& record) { ListAsCached(*record); });
  _webImagesCount -= int(records.size());
  if (_webImagesCount <= 0) FinishUpdate();
}

void ForParentsController::FinishUpdate() {
  const std::string json = std::exchange(_jsonData, {});
  if (!json.empty() && AppStorage::SaveJSON(kSection, kDataFile, json)) {
    AppPlayerPrefs::SetString(kSection, AppStorageKey::Meta, _currentMetaMd5Hash);
  }
  _preloader->Hide();
}

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
