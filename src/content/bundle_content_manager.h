#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/bundle_names.h"
#include "content/bundle_quee_object.h"
#include "engine/core/component.h"

// What the rest of the game asks for bundles. A call's callbacks are dropped when its key is already in the queue.
class BundleContentManager : public engine::Component {
 public:
  using Names = std::vector<std::string>;

  static inline engine::Ref<BundleContentManager> Instance;

  // The keys of the bundles that lie among the streaming assets and are never downloaded.
  std::shared_ptr<Names> BuiltInBundles = std::make_shared<Names>();

  // Appends the bundle one frame after the caller starts this.
  engine::Task AddBundleToQueue(std::string bundleKeyName, std::string cachedFileName, ProgressCallback showProgress,
                                BundleCallback actionWhenLoadComplete, engine::Callback<> actionWhenLoadFailed);
  // The running download makes way, and is loaded again afterwards.
  void AddBundleInFrontOfQueee(const std::string& bundleKeyName, const std::string& cachedFileName,
                               ProgressCallback showProgress, BundleCallback actionWhenLoadComplete,
                               engine::Callback<> actionWhenLoadFailed);
  // The action runs when the last of the bundles has loaded.
  void AddBunchOfBundlesToQuee(const std::string& packName, const Names& bundleIndexes,
                               engine::Callback<> actionWhenAllDownloaded);
  void AddBunchOfBundlesToQuee1(const std::string& packName, const Names& bundleKeyNames, const Names& cachedFileNames,
                                engine::Callback<> actionWhenAllDownloaded);
  void LoadFromStreamingAssets(std::string bundleKeyName, const std::string& fileNameInStreamingAssets,
                               BundleCallback actionWhenLoadComplete);

  // Also forgets that any pack was downloading.
  void ClearDownloadingQuee();
  void UnloadAllBundles(const Names& exceptionList = {});

  // Takes a scene name in any case.
  static bool IsBundleDownloaded(const std::string& nameOfAssetBundle);
  static bool IsCachedOrBuiltIn(const std::string& cachedFileName);
  // Whether a pack's worth of these scenes is in the cache.
  static bool IsPackDownloaded(const Names& sceneNames);

 protected:
  void Created() override;

 private:
  engine::Task LoadFile(std::string bundleKeyName, std::string path, BundleCallback actionWhenLoadComplete);
};
