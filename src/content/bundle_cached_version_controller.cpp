/*
 * Sets up the CDN address that others read, then fetches the checksum list and has it applied to
 * the cached bundles. The settings come first because the request uses the address they produce. A
 * separate component empties the whole cache once, guarded by a stored flag.
 */
#include "content/bundle_cached_version_controller.h"

#include "content/bundle_locations.h"
#include "content/bundle_names.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/store/files.h"
#include "engine/store/prefs.h"
#include "toolkit/internet_manager.h"

using namespace engine;

namespace {

constexpr std::string_view kCacheEmptiedKey = "previousVersion";

std::string WithoutExtensions(std::string name) { return ReplaceAll(name, kBundleExtension, ""); }

}  // namespace

// The first controller remains the shared instance, but a later one still renews the settings and
// fetches the list again.
void BundleCachedVersionController::Created() {
  if (!Instance) Instance = this;
  SetupSettings();
  GetObject().KeepAcrossScenes();
  StartRoutine(DownloadCheckSumJson());
}

void BundleCachedVersionController::SetupSettings() {
  // The field serves as both fallback and result: what it held goes in, and the folder in use
  // comes out, which the next line needs.
  platform = PlatformFolder(platform);
  urlFromS3 = CdnFolderAddress(platform, testBuildNumber);
  log::Info("URL CDN: {}", *urlFromS3);
  localCheckSumPath = files::AppDataFolder() / kChecksumFileName;
  serverCheckSumPath = *urlFromS3 + kChecksumFileName;
}

Task BundleCachedVersionController::DownloadCheckSumJson() {
  log::Info("CHECK SUM: DOWNLOADING FROM: {}", serverCheckSumPath);
  const WebRequest request = WebRequest::Get(serverCheckSumPath);
  // Also wakes when the connection is lost, so the wait does not hang on a request that cannot
  // finish. A finished request is still applied if the connection dropped just afterwards, because
  // the test below looks at the request first.
  co_await Until([&] { return request.IsDone() || !EngineUtils::InternetManager::IsInternetWorking(); });
  if (request.IsDone() && request.Result() != WebResult::ConnectionError) {
    log::Info("REACHED");
    OnCheckSumDownloaded(request);
  } else if (!EngineUtils::InternetManager::IsInternetWorking()) {
    // The first letter is a Cyrillic Es, not a Latin C, and that is on purpose.
    log::Info("\u0421HECK SUM DOWNLOAD ERROR: NO INTERNET");
  } else {
    log::Info("CHECK SUM DOWNLOAD ERROR: NETWORK ERROR");
  }
}

void BundleCachedVersionController::OnCheckSumDownloaded(const WebRequest& request) const {
  ApplyChecksumList(request, localCheckSumPath, WithoutExtensions);
}

void RemovePreviousVersion::Start() {
  // Zero, which also stands for a key never written, means that the cache has yet to be emptied.
  if (Prefs::GetInt(kCacheEmptiedKey) != 0) return;
  Prefs::SetInt(kCacheEmptiedKey, 1);
  BundleCache::Clear();
}
