#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/loading_indicator.h"
#include "content/pack_menu.h"
#include "engine/render/particle_system.h"

namespace engine {
class SkeletonGraphic;
}

// The pack item of a menu card: whether its pack is on the device, the download that brings it, and how that looks.
// The queue outlives the menu, so an item made in mid-download picks up the look and follows the queue.
class BundlesNamesHolder : public engine::Component {
 public:
  bool isBuiltIn = false;
  std::string packName;
  // The level scene names, in download order.
  std::vector<std::string> bundleNames;
  // A download started by this very item is running.
  bool isDownloading = false;
  bool isDownloaded = false;
  engine::Ref<engine::Object> progressBar;
  engine::Ref<engine::Object> progressBarBackground;
  Pack pack = Pack::Animals;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::Image> checkSign;
  engine::Ref<engine::Image> lightningImage;
  engine::Ref<engine::Image> downloadBottomSign;
  engine::Ref<engine::Image> backgroundShadow;
  engine::Ref<engine::Image> lockBack;
  // Carries the RectMask over the arrows.
  engine::Ref<engine::Object> mask;
  // The three arrows, lowest first.
  std::vector<engine::Ref<engine::Image>> downloadSigns;
  engine::Ref<LoadingIndicator> loadAnimationIndicator;
  // Holds the whole download look, and carries its DownloadingAnimation.
  engine::Ref<engine::Object> cdn_ui_Objects;
  // May be missing. It stands frozen until the pack can be played.
  engine::Ref<engine::SkeletonGraphic> packSkeleton;
  engine::Ref<PackMenu> _mainMenu;

  // The caller runs this on a component of its own; it ends within half a second of Reset.
  engine::Task DownloadOrLoadPack();
  // Back to idle. The queue is left alone.
  void Reset();
  void StopAllCoroutinesHere() { StopAllRoutines(); }

  // The look alone: these start and stop no download.
  void EnableAnimation();
  void DisableDownloadAnimation();
  void BaseToDefault();

  engine::Task CheckPackBundlesCoroutine();
  engine::Task DownloadedAnimations();

 protected:
  void Start() override;

 private:
  using Item = engine::Ref<BundlesNamesHolder>;

  // The queue's handlers. They do their work even when the item has gone with its scene.
  static void OnBundleLoaded(Item item, const std::string& sceneName, const std::string& ofPack);
  static void OnBundleFailed(Item item, const std::string& key);
  static void OnBundleRefused(Item item);
  static void ResetCards(Item item);

  void CheckIfBundlesDownloadedEachPack(const std::vector<std::string>& bundleNamesToCheck);
  engine::Task DownloadCheck();
  engine::Task CheckDownloadAnimation();
  void BeginDownload();
  engine::Task LoadOrDownloadGameScene(std::string sceneNameToLoad, std::string ofPack);
  void ShowProgress(const std::string& bundleKeyName, float progress);
  float QueuedProgress() const;
  engine::Task DelayDownloadedAnimation();

  void CheckForCDIcon();
  void RequestEnableSkeletonAnimation();
  void Unfreeze();
  void ShowLock();
  void PlayTick();
  void HideTick();

  // 1 once this attempt has shown its alert.
  int showAlert = 0;
  bool downloadAborted = false;
  // The scenes that have arrived in this attempt, by pack name.
  std::map<std::string, std::vector<std::string>> dictionaryOfLoadedBundles;
  std::map<std::string, float> progressCalculation;
  int _attempt = 0;
  engine::Routine _resumedView;
};
