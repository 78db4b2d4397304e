/*
 * Passes requests for bundles to the queue controller and answers whether bundles are cached.
 * Bundles are added at the back, at the front or as a whole pack, and the queue later runs the
 * callbacks given with them. Files among the streaming assets are read here directly, and the
 * queue hears of them only when one fails. The questions about the cache are static and need no
 * instance, whereas anything that touches the queue needs its controller to exist.
 */
#include "content/bundle_content_manager.h"

#include <algorithm>

#include "content/bundle_locations.h"
#include "content/bundle_queue_logic_controller.h"
#include "content/pack.h"
#include "engine/bundle/bundle_request.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

using namespace engine;

namespace {

// Dereferences the instance without a check, so the queue controller must have been created before
// any call that uses it.
BundleQueueLogicController& Queue() { return *BundleQueueLogicController::Instance; }

}  // namespace

void BundleContentManager::Created() {
  Instance = this;
  GetObject().KeepAcrossScenes();
}

Task BundleContentManager::AddBundleToQueue(std::string bundleKeyName, std::string cachedFileName,
                                            ProgressCallback showProgress, BundleCallback actionWhenLoadComplete,
                                            Callback<> actionWhenLoadFailed) {
  co_await NextFrame();
  // Holds copies of the key and the action, since this coroutine is over by the time the bundle
  // has loaded.
  const auto loaded = [bundleKeyName, actionWhenLoadComplete](Ref<Bundle> bundle) {
    log::Info("{}: BUNDLE LOADED, CUSTOM ACTION INVOKE SAMPLE", bundleKeyName);
    actionWhenLoadComplete(bundle);
  };
  Queue().AddBundleToQuee(bundleKeyName, cachedFileName, {*this, loaded}, showProgress, actionWhenLoadFailed);
}

// Unlike AddBundleToQueue this is no coroutine: it reaches the queue within the call, with no
// frame in between.
void BundleContentManager::AddBundleInFrontOfQueee(const std::string& bundleKeyName, const std::string& cachedFileName,
                                                   ProgressCallback showProgress, BundleCallback actionWhenLoadComplete,
                                                   Callback<> actionWhenLoadFailed) {
  Queue().AddBundleInFrontOfQueee(bundleKeyName, cachedFileName, actionWhenLoadComplete, showProgress,
                                  actionWhenLoadFailed);
}

// Builds two lists in step, so that position i in both belongs to the same scene.
void BundleContentManager::AddBunchOfBundlesToQuee(const std::string& packName, const Names& bundleIndexes,
                                                   Callback<> actionWhenAllDownloaded) {
  Names keys, cacheNames;
  for (const std::string& index : bundleIndexes) {
    const std::string scene = LevelSceneName(packName, index);
    keys.push_back(BundleKeyOf(scene));
    cacheNames.push_back(CacheNameOf(scene));
  }
  AddBunchOfBundlesToQuee1(packName, keys, cacheNames, actionWhenAllDownloaded);
}

// Each bundle gets a coroutine of its own, and only the last carries the action: of eight, the one
// where i is 7. With an empty list the loop never runs and neither does the action. Both lists
// must be equally long, as at() throws if the cache names run out first.
void BundleContentManager::AddBunchOfBundlesToQuee1(const std::string& packName, const Names& bundleKeyNames,
                                                    const Names& cachedFileNames, Callback<> actionWhenAllDownloaded) {
  for (size_t i = 0; i < bundleKeyNames.size(); ++i) {
    const auto announce = [key = bundleKeyNames[i], packName, actionWhenAllDownloaded](Ref<Bundle>) {
      log::Info("{}: ALL BUNDLES OF PACK {} LOADED", key, packName);
      actionWhenAllDownloaded();
    };
    const BundleCallback loaded = i + 1 == bundleKeyNames.size() ? BundleCallback(*this, announce) : nullptr;
    StartRoutine(AddBundleToQueue(bundleKeyNames[i], cachedFileNames.at(i), nullptr, loaded, nullptr));
  }
}

// Returns before the file has been read. LoadFile takes its arguments by value because it goes on
// after this call and the caller's strings may be gone.
void BundleContentManager::LoadFromStreamingAssets(std::string bundleKeyName,
                                                   const std::string& fileNameInStreamingAssets,
                                                   BundleCallback actionWhenLoadComplete) {
  const std::string path = StreamingAssetsFolder() / "android" / fileNameInStreamingAssets;
  StartRoutine(LoadFile(std::move(bundleKeyName), path, std::move(actionWhenLoadComplete)));
}

Task BundleContentManager::LoadFile(std::string bundleKeyName, std::string path,
                                    BundleCallback actionWhenLoadComplete) {
  log::Info("{}: LOADING FROM STREAMING ASSETS: {}", bundleKeyName, path);
  const BundleRequest request = BundleRequest::FromFile(path);
  co_await request;
  if (request.GetBundle()) co_return actionWhenLoadComplete(request.GetBundle());
  log::Warning("{}: FAILED LOADING FROM STREAMING ASSETS, BUNDLE IS NULL", bundleKeyName);
  // The action is not run on failure. Instead the queue's entry for this key, if it holds one, is
  // marked as failed.
  if (const auto entry = Queue().FindHeld(bundleKeyName)) entry->SetAsFailed();
}

void BundleContentManager::ClearDownloadingQuee() {
  Queue().StopAndClearDownloadQuee();
  DeleteDownloadMarkers();
}

void BundleContentManager::UnloadAllBundles(const Names& exceptionList) {
  log::Info("UNLOADING ALL BUNDLES");
  // The exceptions are matched against keys exactly, so scene names have to be turned into keys
  // first. Unloaded entries are not erased from the holder here.
  for (const auto& [key, entry] : Queue().bundleHolder) {
    if (std::ranges::count(exceptionList, key) > 0) {
      log::Info("UNLOADING ALL BUNDLES WITH EXCEPTION: {}", key);
    } else {
      entry->UnloadBundle();
    }
  }
}

bool BundleContentManager::IsBundleDownloaded(const std::string& nameOfAssetBundle) {
  // Lower case comes first, so that the cache name is the same however the caller wrote the scene.
  return IsCachedOrBuiltIn(CacheNameOf(AsciiLower(nameOfAssetBundle)));
}

bool BundleContentManager::IsCachedOrBuiltIn(const std::string& cachedFileName) {
  // The answer comes from the bundle cache alone; BuiltInBundles is not consulted here.
  return BundleCache::IsCached({cachedFileName});
}

bool BundleContentManager::IsPackDownloaded(const Names& sceneNames) {
  // Counts instead of asking for all: from a list two names longer than kLevelsPerPack, two may be
  // missing. An empty list counts zero, so it is not a downloaded pack.
  return std::ranges::count_if(sceneNames, IsBundleDownloaded) >= kLevelsPerPack;
}
