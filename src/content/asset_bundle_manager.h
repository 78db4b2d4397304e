#pragma once

#include <filesystem>
#include <string>

#include "content/checksum_list.h"
#include "engine/bundle/bundle.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/service.h"

namespace EngineUtils {

// The settings asset that names the start-up bundle.
struct BundlesController {
  static constexpr const char* kResource = "BundlesController";

  // How the scenes were packed: one to a bundle, or all in one.
  bool scenesAsSeperateBundles = true;
  std::string productName;
};

// The older way to bundles, beside the queue: it holds one bundle at a time, and needs no other controller.
class AssetBundleManager : public engine::Component {
 public:
  using Data = ChecksumEntry;
  using BundleRef = engine::Ref<engine::Bundle>;

  static inline BundleRef activeAssetBundle;
  // This build's folder on the CDN. Empty until a manager has started, and the CDN's base address serves meanwhile.
  static inline engine::RunScoped<std::string> url;

  // These two serve where the device does not tell.
  std::string testBuildNumber = "820";
  std::string testPlatform = "ios";

  // Names have no extension. Each ends with exactly one of its last two callbacks.
  static engine::Task LoadAssetBundle(std::string nameOfAssetBundle, engine::Callback<BundleRef> onCompleteLoad,
                                      engine::Callback<> OnLoadFailed);
  // A bundle that is held or cached reports no progress, and completes with the flag set.
  static engine::Task DownloadBundle(std::string nameOfAssetBundle, engine::Callback<float> showProgress,
                                     engine::Callback<BundleRef, bool> onCompleteLoad, engine::Callback<> OnLoadFailed);
  static bool IsBundleDownloaded(const std::string& nameOfAssetBundle);

 protected:
  void Start() override;

 private:
  // Unloads any other bundle that is held.
  static bool KeepIfHeld(const std::string& name);
  static void AddCacheAtPath(const std::filesystem::path& path);
  static void OnRequestCompleted(const engine::WebRequest& request);
  engine::Task CheckForChanges();
};

// Wipes the bundle cache and everything else in the app data folder.
class ClearCache : public engine::Component {
 public:
  void OnButtonClicked();
};

}  // namespace EngineUtils
