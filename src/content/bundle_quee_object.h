#pragma once

#include <string>

#include "engine/bundle/bundle.h"
#include "engine/core/event.h"

using BundleCallback = engine::Callback<engine::Ref<engine::Bundle>>;
using ProgressCallback = engine::Callback<float>;

enum class BundleLoadStatus { NotLoaded, InQueue, Aborted, Loading, Loaded, Unloaded, Failed };

// One request for a bundle: an entry of the queue, and of the holder that keeps it afterwards.
class BundleQueeObject : public engine::Tracked {
 public:
  std::string bundleKeyName;
  // For a built-in bundle, its file name among the streaming assets.
  std::string bundleCachedName;
  // From 0 to 1, and exactly 1 only once the bundle has arrived.
  float progress = 0;
  BundleCallback actionWhenDownloaded;
  ProgressCallback updateProgressValue;
  engine::Ref<engine::Bundle> Bundle;
  engine::Callback<> actionWhenFailed;
  BundleLoadStatus LoadStatus = BundleLoadStatus::NotLoaded;

  // Runs, in place of the other two, when the storage alert has been shown: the check found too little room, or the
  // disk filled during the download.
  engine::Callback<> actionWhenRefused;
  // Its download made way for a bundle put in front. The failure it then reports is none: it will be loaded again.
  bool displaced = false;

  BundleQueeObject(std::string key, std::string cachedName, BundleCallback whenDownloaded, ProgressCallback onProgress,
                   engine::Callback<> whenFailed);

  void AddToQueue() { SetStatus(BundleLoadStatus::InQueue, "ADDED TO QUEUE"); }
  void SetAsLoading();
  void SetAsLoaded(engine::Ref<engine::Bundle> bundle);
  void SetAsAborted() { SetStatus(BundleLoadStatus::Aborted, "ABORTED"); }
  void SetAsFailed() { SetStatus(BundleLoadStatus::Failed, "FAILED"); }
  void UnloadBundle();
  void UpdateProgressValue(float value);

  // Its load has ended without a bundle, and it only blocks the queue.
  bool HasGivenUp() const;

 private:
  void SetStatus(BundleLoadStatus status, std::string_view phrase);
};
