#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "engine/render/sprite.h"
#include "shelf/shelf_documents.h"
#include "toolkit/retry_pace.h"

namespace engine {
class WebRequest;
}

namespace EngineUtils::Shelf {

// The maker's other apps: fetches their list and pictures from the shelf service, keeps them in a cache folder, and
// decides the order in which they are shown. The first one lives for the whole run.
class ShelfData : public engine::Component {
 public:
  // The lists share their records, so a score set through one is seen through all.
  using App = std::shared_ptr<ShelfItemInfo>;
  using Apps = std::vector<App>;

  static constexpr const char* SHELF = "shelf";
  static constexpr const char* SHELF_HASH = "shelf-hash";
  static constexpr const char* keyScorePrefix = "score_";
  static constexpr int APP_INSTALLED = 1;
  static constexpr int APP_NOT_INSTALLED = 0;

  static inline engine::Ref<ShelfData> _instance;
  // What the screens show: in document order at first, then as the last rotation left it.
  static inline engine::RunScoped<Apps> apps;
  // Every app of the last content document, in its order.
  static inline engine::RunScoped<Apps> cloneApps;
  static inline engine::RunScoped<Apps> notInstalledApps;
  static inline engine::RunScoped<std::map<std::string, App>> shelfItemDictionary;
  static inline engine::RunScoped<bool> isAllShelfItemsDownloaded;
  // At least one app is not installed.
  static inline engine::RunScoped<bool> canShowShelf;
  static inline engine::RunScoped<engine::Sprite> badgeSprite;
  // An app or its store page was opened since a shelf screen last closed.
  static inline engine::RunScoped<bool> hasOpenedTheMarket;

  // Also the sign that the app has run before.
  static bool HasShelfHash();
  // Empty until the service has listed the running app.
  std::string GetCurrentAppStoreUrl() const;
  // Throws for an id that was never listed.
  static App GetBundleIdInfo(const std::string& bundleId) { return shelfItemDictionary->at(bundleId); }
  static std::filesystem::path GetShelfFilePath(std::string_view fileName);
  // Recomputes the two readiness flags.
  void CheckToShowShelf();

  // The meta document's address; an empty code stands for the current language.
  static std::string GetShelfUrl(std::string languageShortCode);
  static std::string GetCurrentPlatform();
  // The first step of the fetch. Each step starts the next on this component, and retries for as long as it takes,
  // less and less often.
  engine::Task DownloadMetaJson(std::string url);

  // Scores every app and leaves those on offer in `apps`, the best first.
  static Apps ShelfRotationLogic();
  static void ResetScores();
  // Descending; of two equal scores the later comes first.
  static Apps SortAppsByScore(Apps shelfItemInfos);
  static Apps FilterAppsByStoreLocale();
  // Despite its name, for an installed app too.
  static void OnNotInstalledAppHasOpened(const std::string& bundleId);
  // A shelf screen closes, with this app at its top.
  static void OnCloseForParents(const std::string& bundleId);

 protected:
  void Start() override;

 private:
  static std::string SHELF_URL();
  static std::filesystem::path shefPersistantDataPath();
  static void DeleteFileIfExists(std::string_view url);
  static void CheckAppIconsExist();
  static void CheckAppsCanBeOpened();

  void OnRequestCompleted(const engine::WebRequest& request);
  engine::Task FallBackToEnglish(std::string failedUrl);
  void ValidateShelfMetadata(const std::string& hash);
  std::filesystem::path ContentFile() const { return GetShelfFilePath(GetFileNameFromUrl(_metadataJsonfUrl)); }
  engine::Task DownloadMetadataJson();
  engine::Task LoadMetadataJson();
  void ListApps(const ContentJson& content);
  engine::Task DownloadAppContents(ContentJson content);
  engine::Task DownloadImageAndSave(std::string textureName, bool isBadge);
  static engine::Task LoadBadgeFromCache(std::filesystem::path path);

  // The content root, with its closing slash.
  std::string _shelfUrl;
  // The content document's address.
  std::string _metadataJsonfUrl;
  // Every app of every content document so far.
  Apps _listOfShelfItems;
  // Shared by every step: any answer shows that the service is up again.
  RetryPace _retryPace;
};

bool IsInstalled(const ShelfItemInfo& app);

}  // namespace EngineUtils::Shelf
