#pragma once

#include <optional>
#include <string>

#include "content/bundle_quee_object.h"
#include "engine/bundle/bundle_request.h"
#include "engine/core/component.h"

// Loads one bundle at a time for the queue, from the cache or the CDN, provided that the device has room for it.
class BundleDownloadManager : public engine::Component {
 public:
  static inline engine::Ref<BundleDownloadManager> Instance;

  float downloadingBundleProgress = 0;
  // Outlasts a download that was given up or refused, so that AbortDownload still finds its entry.
  std::string downloadingBundleKeyName;
  bool checkFileSize = true;
  std::optional<engine::BundleRequest> bundleUWR;
  bool downloadAborted = false;
  engine::Event<float> OnDownloadProgress;
  // Runs when the alert is answered.
  engine::Callback<> actionWhenNotEnoughStorageAlert;
  std::string storageAlertMessageTitle = "Insufficient storage space";
  std::string storageAlertMessageText =
      "There isn't enough storage space on your device. Please free up some space and try again";
  // Inside the app data folder.
  std::string cacheFolder;
  bool notEnoughStorage = false;

  // Ends with one of the two callbacks, or with neither when the storage check refuses or the disk fills.
  void LoadBundle(std::string bundleKeyName, std::string cachedFileName, BundleCallback actionWhenDownloadSuccess,
                  engine::Callback<> actionWhenDownloadFailed);
  // The load then ends through its failure callback, within a frame.
  void AbortDownload();
  void ResetDownloadStatus();

  const std::string& GetCurrentDownloadBundleKeyName() const { return downloadingBundleKeyName; }
  bool IsDownloading(const std::string& bundleKeyName) const;
  void SubscribeToDownloadProgress(ProgressCallback listener) { OnDownloadProgress.Add(std::move(listener)); }
  void UnsubscribeFromDownloadProgress(const ProgressCallback& listener) { OnDownloadProgress.Remove(listener); }

  engine::Task CheckFileSize(std::string bundleKeyName, std::string bundlePath);
  void ShowNotEnoughStorageAlert(const std::string& bundleKeyName);

 protected:
  void Created() override;

 private:
  engine::Task LoadBundleCoroutine(std::string bundleKeyName, std::string cachedFileName, BundleCallback success,
                                   engine::Callback<> failed);
  engine::Task DownloadAssetBundle(std::string bundleKeyName, std::string url, engine::CacheEntry entry,
                                   BundleCallback success, engine::Callback<> failed);
  void CheckCompletion(const BundleCallback& success, const engine::Callback<>& failed);
  void CompareWithFreeSpace(const std::string& bundleKeyName, int64_t bytes);
  void ResetStorageCheck() { notEnoughStorage = false; }

  engine::Routine _transfer;
};
