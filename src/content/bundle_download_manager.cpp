/*
 * Loads bundles for the queue in a single chain of routines, reporting the result through
 * callbacks. LoadBundle starts a routine that waits for the previous transfer, records the new key
 * and starts DownloadAssetBundle. That compares the size with the free space, starts the request,
 * publishes progress once a frame and hands the result to CheckCompletion. AbortDownload works
 * from outside through shared state: it raises downloadAborted and empties bundleUWR, which the
 * running routine notices when it next resumes.
 */
#include "content/bundle_download_manager.h"

#include "content/bundle_cached_version_controller.h"
#include "content/bundle_queue_logic_controller.h"
#include "content/level_reading.h"
#include "engine/bundle/bundle_archive.h"
#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/core/strings.h"
#include "engine/device/alerts.h"
#include "engine/device/device.h"
#include "engine/net/web_request.h"
#include "engine/store/files.h"
#include "toolkit/internet_manager.h"

using namespace engine;

namespace {

// What a download must leave free.
constexpr float kStorageMarginMegabytes = 100;

// Empty when the length cannot be read, which the caller takes as "size unknown" and not as a
// reason to refuse.
std::optional<int64_t> ContentLength(const WebRequest& answer) {
  return ParseNumber<int64_t>(answer.Header("Content-Length").value_or(""));
}

// A bundle that would not open as a level would leave its button doing nothing for as long as it stayed cached.
std::optional<std::string> WhyItIsNoLevel(const BundleArchive& bundle) {
  // Only the first scene in the bundle is tried.
  const std::string scene = LastSegment(bundle.ScenePaths().front());
  const LevelReading reading =
      ReadLevel(scene, [&](std::string_view path, std::size_t bytes) { return bundle.ReadStart(path, bytes); });
  if (reading.level) return std::nullopt;
  return "The level \"" + scene + "\" would not open: " + reading.fault;
}

void LogResult(WebResult result) {
  switch (result) {
    case WebResult::ConnectionError: return log::Info("Connection ERROR");
    case WebResult::DataProcessingError: return log::Info("DataProcessing ERROR");
    case WebResult::ProtocolError: return log::Info("Protocol ERROR");
    case WebResult::InProgress: return log::Info("InProgress status");
    case WebResult::Success: return;
  }
}

}  // namespace

void BundleDownloadManager::Created() {
  Instance = this;
  BundleCache::SetLocationForWriting(cacheFolder.empty() ? files::AppDataFolder()
                                                         : files::AppDataFolder() / cacheFolder);
  GetObject().KeepAcrossScenes();
}

void BundleDownloadManager::LoadBundle(std::string bundleKeyName, std::string cachedFileName,
                                       BundleCallback actionWhenDownloadSuccess, Callback<> actionWhenDownloadFailed) {
  StartRoutine(LoadBundleCoroutine(bundleKeyName, cachedFileName, actionWhenDownloadSuccess, actionWhenDownloadFailed));
}

Task BundleDownloadManager::LoadBundleCoroutine(std::string bundleKeyName, std::string cachedFileName,
                                                BundleCallback success, Callback<> failed) {
  // The key is appended as it stands, so the prefix must already end in "/".
  const std::string url = *BundleCachedVersionController::urlFromS3 + bundleKeyName;
  log::Info("{}: DOWNLOADING from {}", bundleKeyName, url);
  // Two transfers would share the request and the abort flag, so one that is just ending has its say first.
  co_await _transfer;
  co_await Until(BundleCache::IsReady);
  // Set only after the wait above: the earlier transfer still reads the abort flag and may clear
  // the name as its last step.
  downloadingBundleKeyName = bundleKeyName;
  downloadAborted = false;
  _transfer = StartRoutine(DownloadAssetBundle(bundleKeyName, url, {cachedFileName}, success, failed));
}

Task BundleDownloadManager::DownloadAssetBundle(std::string bundleKeyName, std::string url, CacheEntry entry,
                                                BundleCallback success, Callback<> failed) {
  if (checkFileSize) {
    co_await CheckFileSize(bundleKeyName, url);
    // Tested before the abort flag, because the storage alert aborts the download too. In the
    // other order a refusal would also be reported as a failure, after actionWhenRefused has
    // already run.
    if (notEnoughStorage) co_return;
    if (downloadAborted) co_return failed();
  }
  // A cached bundle can load offline, so a lost connection ends only a load that was not cached
  // when it began.
  const bool cached = BundleCache::IsCached(entry);
  bundleUWR = BundleRequest::Get(url, entry, WhyItIsNoLevel);
  // An abort during NextFrame leaves no request. It raises the flag before emptying bundleUWR, so
  // such a pass returns at the flag test and never reaches Progress().
  while (!bundleUWR || !bundleUWR->IsDone()) {
    if (downloadAborted || (!cached && !EngineUtils::InternetManager::IsInternetWorking())) co_return failed();
    downloadingBundleProgress = bundleUWR->Progress();
    OnDownloadProgress(downloadingBundleProgress);
    co_await NextFrame();
  }
  co_await NextFrame();
  // The check above could not foresee it, and the player's answer is the same: to make room and try again.
  if (bundleUWR && bundleUWR->LackedRoom()) co_return ShowNotEnoughStorageAlert(bundleKeyName);
  CheckCompletion(success, failed);
  // This cannot wipe the name of the next load, which waits for this routine to end before it sets
  // its own.
  ResetDownloadStatus();
}

// Turns a finished request into exactly one of the two callbacks; a request emptied by a late
// abort counts as a failure.
void BundleDownloadManager::CheckCompletion(const BundleCallback& success, const Callback<>& failed) {
  if (!bundleUWR) {
    log::Info("DOWNLOAD FAILED: UWR IS NULL");
    return failed();
  }
  LogResult(bundleUWR->Result());
  if (!bundleUWR->Succeeded()) {
    log::Info("DOWNLOAD FAILED: UWR IS NOT NULL AND RESULT IS NOT SUCCESS");
    return failed();
  }
  log::Info("DOWNLOAD SUCCESS");
  const Ref<Bundle> bundle = bundleUWR->GetBundle();
  // Sent before the success callback, because the queue's handler unsubscribes its progress
  // listener there and would miss the final 1.
  OnDownloadProgress(1);
  success(bundle);
}

// Asks for the headers alone and compares the announced length with the free space. A failed
// request or an unreadable length leaves notEnoughStorage false, so the download goes ahead
// unchecked.
Task BundleDownloadManager::CheckFileSize(std::string bundleKeyName, std::string bundlePath) {
  ResetStorageCheck();
  const WebRequest request = WebRequest::Head(bundlePath);
  // Only an abort from now on ends the check.
  downloadAborted = false;
  co_await Until([&] { return request.IsDone() || downloadAborted; });
  // The verdict stays false here, so DownloadAssetBundle goes on to its abort test and reports the
  // failure.
  if (downloadAborted) co_return;
  if (!request.Succeeded()) {
    log::Info("DOWNLOAD MANAGER: FAILED TO CHECK FILE SIZE WHEN SENDING WEB REQUEST: {} {}", bundleKeyName, bundlePath);
  } else if (const auto bytes = ContentLength(request)) {
    CompareWithFreeSpace(bundleKeyName, *bytes);
  } else {
    log::Info("DOWNLOAD MANAGER: FAILED TO CHECK FILE SIZE WHEN PARSING");
  }
}

void BundleDownloadManager::CompareWithFreeSpace(const std::string& bundleKeyName, int64_t bytes) {
  const float megabytes = float(bytes) / files::kMebibyte;
  const auto freeMegabytes = float(Device::Current().FreeMegabytes());
  log::Info("{}: BUNDLE SIZE IS {} MB", bundleKeyName, megabytes);
  log::Info("DOWNLOAD MANAGER: Available space is: {} MB", freeMegabytes);
  // With 250 MB free the limit is 150: a bundle of exactly 150 passes and one of 151 is refused.
  // With 60 MB free the limit is -40, so even an empty bundle is refused.
  notEnoughStorage = megabytes > freeMegabytes - kStorageMarginMegabytes;
  if (notEnoughStorage) ShowNotEnoughStorageAlert(bundleKeyName);
}

void BundleDownloadManager::ShowNotEnoughStorageAlert(const std::string& bundleKeyName) {
  log::Info("{}: NOT ENOUGH STORAGE", bundleKeyName);
  AbortDownload();
  // The member is read when the button is pressed, so a handler assigned while the alert is
  // showing still runs.
  const Callback<> answered(*this, [this] { actionWhenNotEnoughStorageAlert(); });
  Alerts::Show({storageAlertMessageTitle, storageAlertMessageText, {{"OK", answered}}});
  // Neither load callback runs after a refusal, so the entry's progress listener is removed here.
  // The local pointer keeps the entry alive even if its handler clears the queue and the holder.
  if (const auto entry = BundleQueueLogicController::Instance->FindHeld(bundleKeyName)) {
    OnDownloadProgress.RemoveAll(*entry);
    entry->actionWhenRefused();
  }
}

// Finds the entry by the recorded key, so it must still be held; otherwise nothing is aborted.
void BundleDownloadManager::AbortDownload() {
  const auto entry = BundleQueueLogicController::Instance->FindHeld(downloadingBundleKeyName);
  if (!entry) return log::Info("No download in progress to abort");
  entry->SetAsAborted();
  downloadAborted = true;
  // With no request yet, as in the size check before a first download, the flag alone ends the
  // wait.
  if (!bundleUWR) return;
  bundleUWR->Abort();
  bundleUWR.reset();
  log::Info("Download aborted");
}

void BundleDownloadManager::ResetDownloadStatus() {
  downloadingBundleProgress = 0;
  downloadingBundleKeyName.clear();
}

bool BundleDownloadManager::IsDownloading(const std::string& bundleKeyName) const {
  // The name outlasts a failed load, so it proves nothing unless the routine is running. An
  // aborted transfer that is still winding down does not count, so its bundle can be put in front
  // again.
  return _transfer.IsRunning() && !downloadAborted && downloadingBundleKeyName == bundleKeyName;
}
