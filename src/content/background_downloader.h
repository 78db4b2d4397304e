#pragma once

#include <string>
#include <vector>

#include "content/pack.h"
#include "engine/core/component.h"

// Fills the cache with whole packs, unseen. A pack leaves the list only if it is complete half a second after its last
// bundle was queued; otherwise the next start takes it up again.
class BackgroundDownloader : public engine::Component {
 public:
  static inline engine::Ref<BackgroundDownloader> _instance;

  // Still to come; the first is the one being downloaded.
  std::vector<Pack> packs;
  bool interupted = false;
  float dowloadingProgress = 0;
  float progressCurrentState = 0;

  void StartDownloadingInBackground() { StartRoutine(DownloadLater()); }
  void RemoveFromQueue(Pack pack);
  // Bundles that are already queued still arrive.
  void StopDownloading() { interupted = true; }
  void StopDownloadingAtBackground();
  // The pack's level scene names. The animals have none, so they never count as complete and the packs after
  // them wait.
  static std::vector<std::string> GetBundles(Pack packName);

 protected:
  void Created() override;

 private:
  engine::Task DownloadLater();
  void StartDownloadingNext(Pack pack);
  engine::Task DownloadOrLoadPack(Pack pack);
  engine::Task LoadOrDownloadGameScene(std::string sceneNameToLoad);
  void OnCompleteDownload(bool isCashed);
  void CheckIfBundlesDownloaded(Pack pack);
  void ShowProgress(float progress);
};
