// The fetch: meta document, hash test, content document, badge, pictures.

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/web_request.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "shelf/shelf_data.h"
#include "shelf/shelf_pictures.h"
#include "toolkit/internet_manager.h"

namespace EngineUtils::Shelf {

using namespace engine;

namespace {

// Success and the remaining kinds of failure both give false, which is what ends the loop in
// DownloadImageAndSave.
bool IsWorthRetrying(const WebRequest& request) {
  return request.Result() == WebResult::ConnectionError || request.Result() == WebResult::ProtocolError;
}

// Works on a copy, so `apps` keeps its entries. An app drops out only if both pictures are there;
// one that lacks just its banner has both fetched again.
ShelfData::Apps AppsWithoutPictures() {
  ShelfData::Apps lacking = *ShelfData::apps;
  std::erase_if(lacking, [](const ShelfData::App& app) {
    return HoldsPicture(ShelfData::GetShelfFilePath(app->icon)) &&
           HoldsPicture(ShelfData::GetShelfFilePath(app->banner));
  });
  return lacking;
}

}  // namespace

Task ShelfData::DownloadMetaJson(std::string url) {
  // Without a service address nothing is fetched, and the cached document is not read either.
  if (Settings::Current().services.empty()) co_return;
  while (true) {
    log::Info("url: {}", url);
    const WebRequest request = WebRequest::Get(url);
    co_await request;
    // An HTTP error still counts as an answer here and goes on to OnRequestCompleted, which judges
    // it by its body.
    if (request.Result() != WebResult::ConnectionError && InternetManager::IsInternetWorking()) {
      co_return OnRequestCompleted(request);
    }
    log::Info("Error: {}", request.Error());
    DeleteFileIfExists(url);
    co_await _retryPace.NextWait();
    log::Info("Retrying: DownloadMetaJson(string url) from DownloadMetaJson");
  }
}

void ShelfData::OnRequestCompleted(const WebRequest& request) {
  const std::string& body = request.Text();
  if (body.empty() || body.find("Not Found") != std::string::npos) {
    // The address is passed as a string by value, because the request ends with DownloadMetaJson
    // while the new routine may still be waiting.
    StartRoutine(FallBackToEnglish(request.Url()));
    return;
  }
  const std::optional<MetaJson> meta = ParseJson<MetaJson>(body);
  // A refused meta document ends this fetch: no further step is started, in contrast to the
  // content document, which is asked for again.
  if (!meta) {
    log::Warning("The shelf's meta document from {} is refused: it is not JSON, or lacks its md5, root or data",
                 request.Url());
    return log::Info("Invalid JSON");
  }
  _retryPace.Succeeded();
  _shelfUrl = meta->root + "/";
  // Must be set before ValidateShelfMetadata, which derives the cache file's name from it.
  _metadataJsonfUrl = meta->data;
  ValidateShelfMetadata(meta->md5);
}

Task ShelfData::FallBackToEnglish(std::string failedUrl) {
  const std::string englishUrl = GetShelfUrl("en");
  log::Info("JSON is empty or error");
  // Another language falls back at once, but English falling back to itself waits first. If "fr"
  // has no document, "en" is requested immediately; if "en" has none either, each new attempt
  // comes after a pause.
  if (failedUrl == englishUrl) co_await _retryPace.NextWait();
  log::Info("Retrying: DownloadMetaJson(string url) from OnRequestCompleted");
  StartRoutine(DownloadMetaJson(englishUrl));
}

// The stored hash is never replaced, so once the content has changed its document is downloaded at every start.
void ShelfData::ValidateShelfMetadata(const std::string& hash) {
  // The cached document is used only if the stored hash equals the new one and the file is still
  // there. A first run stores the hash and downloads; a different hash resets the scores and
  // downloads.
  bool isCached = false;
  if (!HasShelfHash()) {
    Prefs::SetString(SHELF_HASH, hash);
  } else if (Prefs::GetString(SHELF_HASH) != hash) {
    ResetScores();
  } else {
    isCached = files::Exists(ContentFile());
  }
  StartRoutine(isCached ? LoadMetadataJson() : DownloadMetadataJson());
}

Task ShelfData::DownloadMetadataJson() {
  while (true) {
    const WebRequest request = WebRequest::Get(_metadataJsonfUrl);
    log::Info("GetShelfFilePath(GetFileNameFromUrl(_metadataJsonfUrl)): {}", ContentFile().string());
    co_await request;
    // The text has to parse before it is written, so a refused answer never becomes the cached
    // document.
    if (const auto content = request.Succeeded() ? ParseJson<ContentJson>(request.Text()) : std::nullopt) {
      _retryPace.Succeeded();
      files::Write(ContentFile(), request.Text());
      StartRoutine(DownloadAppContents(*content));
      co_return;
    }
    const std::string error = request.Succeeded() ? "not a content document" : request.Error();
    if (request.Succeeded()) log::Warning("The shelf's content document from {} is refused: {}", request.Url(), error);
    log::Info("{}: Error: {}", GetFileNameFromUrl(_metadataJsonfUrl), error);
    DeleteFileIfExists(_metadataJsonfUrl);
    co_await _retryPace.NextWait();
    log::Info("Retrying: DownloadMetadataJson() from DownloadMetadataJson");
  }
}

Task ShelfData::LoadMetadataJson() {
  // A file that can't be read becomes an empty text, which fails to parse and so leads to a new
  // download, just as a damaged file does.
  const auto content = ParseJson<ContentJson>(files::Read(ContentFile()).value_or(""));
  co_await (content ? DownloadAppContents(*content) : DownloadMetadataJson());
}

void ShelfData::ListApps(const ContentJson& content) {
  apps->clear();
  for (const ShelfItemInfo& info : content.apps) {
    // One record is made per app and the lists hold pointers to it. `apps` starts over with each
    // document, while _listOfShelfItems keeps growing.
    const App app = std::make_shared<ShelfItemInfo>(info);
    _listOfShelfItems.push_back(app);
    apps->push_back(app);
    (*shelfItemDictionary)[app->bundleId] = app;
  }
  cloneApps = *apps;
}

Task ShelfData::DownloadAppContents(ContentJson content) {
  ListApps(content);
  // Has to follow ListApps, since it examines the new `apps`.
  const Apps appsNotLoadedIcons = AppsWithoutPictures();
  log::Info("appsNotLoadedIcons: {}", appsNotLoadedIcons.size());
  // Both the sprite in memory and the file are required, so a new run fetches the badge even if
  // its file is cached.
  const bool hasBadge = *badgeSprite && files::Exists(GetShelfFilePath(content.badge));
  if (!hasBadge && !content.badge.empty()) co_await DownloadImageAndSave(content.badge, true);
  for (const App& app : appsNotLoadedIcons) {
    // The icon comes after the banner on purpose to note: readiness tests icons alone, so an icon
    // saved by this loop implies that its banner was already tried.
    co_await DownloadImageAndSave(app->banner, false);
    co_await DownloadImageAndSave(app->icon, false);
  }
  // The pictures have arrived by now, so the flags are brought up to date.
  CheckToShowShelf();
}

Task ShelfData::DownloadImageAndSave(std::string textureName, bool isBadge) {
  const std::string url = _shelfUrl + textureName;
  while (true) {
    const WebRequest request = WebRequest::Get(url);
    co_await request;
    if (request.Succeeded()) {
      _retryPace.Succeeded();
      files::Write(GetShelfFilePath(textureName), request.Text());
    }
    // Reached after success as well, and then leaves the loop. A failure of another kind also ends
    // it, without a saved picture.
    if (!IsWorthRetrying(request)) break;
    log::Info("Error while downloading texture: {}", request.Error());
    DeleteFileIfExists(url);
    co_await _retryPace.NextWait();
    log::Info("Retrying: DownloadImageAndSave({}) from DownloadImageAndSave", textureName);
  }
  if (isBadge) co_await LoadBadgeFromCache(GetShelfFilePath(textureName));
}

// Takes the path by value, since the routine goes on after a frame's wait.
Task ShelfData::LoadBadgeFromCache(files::Path path) {
  // Not in the frame that has just written the file.
  co_await NextFrame();
  badgeSprite = LoadPicture(path, kBadgeWidth);
}

}  // namespace EngineUtils::Shelf
