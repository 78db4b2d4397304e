/*
 * Moves one bundle request through its states, logging each change, and passes progress on to the
 * requester. It decides nothing about order: the queue and the download manager call it as the
 * load proceeds.
 */
#include "content/bundle_quee_object.h"

#include "engine/core/log.h"

using namespace engine;

BundleQueeObject::BundleQueeObject(std::string key, std::string cachedName, BundleCallback whenDownloaded,
                                   ProgressCallback onProgress, Callback<> whenFailed)
    : bundleKeyName(std::move(key)),
      bundleCachedName(std::move(cachedName)),
      actionWhenDownloaded(std::move(whenDownloaded)),
      updateProgressValue(std::move(onProgress)),
      actionWhenFailed(std::move(whenFailed)) {}

void BundleQueeObject::SetAsLoading() {
  // A new try begins, so a failure from here on is a real one.
  displaced = false;
  SetStatus(BundleLoadStatus::Loading, "LOADING");
}

void BundleQueeObject::SetAsLoaded(Ref<engine::Bundle> bundle) {
  Bundle = std::move(bundle);
  SetStatus(BundleLoadStatus::Loaded, "LOADED");
}

void BundleQueeObject::UnloadBundle() {
  if (!Bundle) return log::Warning("Requested to unload, but object bundle is null: {}", bundleKeyName);
  SetStatus(BundleLoadStatus::Unloaded, "UNLOADED");
  Bundle->Unload();
}

void BundleQueeObject::UpdateProgressValue(float value) {
  progress = value;
  updateProgressValue(value);
}

// A displaced entry may be Aborted and then Failed, yet it still waits for its next turn and must
// not be dropped or replaced.
bool BundleQueeObject::HasGivenUp() const {
  return !displaced && (LoadStatus == BundleLoadStatus::Failed || LoadStatus == BundleLoadStatus::Aborted);
}

void BundleQueeObject::SetStatus(BundleLoadStatus status, std::string_view phrase) {
  log::Info("{}: BUNDLE {}", bundleKeyName, phrase);
  LoadStatus = status;
}
