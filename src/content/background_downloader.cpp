/*
 * Works through a list of packs and asks the shared queue for each pack's bundles, so that they
 * end up in the cache. DownloadLater starts the first pack, DownloadOrLoadPack queues its bundles
 * one by one, and a final check either removes the pack and starts the next or leaves it in place.
 * Stopping works through a flag that is read between bundles, so it takes effect at the next one.
 */
#include "content/background_downloader.h"

#include <algorithm>

#include "content/bundle_content_manager.h"
#include "content/bundle_queue_logic_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

using namespace engine;

namespace {

constexpr float kStartDelaySeconds = 1;
constexpr float kQueueDelaySeconds = 0.25f;
constexpr float kCheckDelaySeconds = 0.5f;
// What one bundle adds to the progress: eight bundles make 8 * 0.125 = 1.
constexpr float kBundleShare = 0.125f;

}  // namespace

// The first downloader stays for good. A later one, as when its scene is loaded again, destroys
// its own object and leaves the first and its list untouched.
void BackgroundDownloader::Created() {
  if (_instance) return GetObject().Destroy();
  _instance = this;
  GetObject().KeepAcrossScenes();
}

Task BackgroundDownloader::DownloadLater() {
  co_await Seconds(kStartDelaySeconds);
  Bundle::UnloadAll();
  if (packs.empty()) co_return;
  log::Info("StartDownloadingInBackground");
  StartDownloadingNext(packs.front());
}

// Erases the first match only, so a pack listed twice is gone through again. The next pack starts
// even if nothing was erased, unless a stop was asked for.
void BackgroundDownloader::RemoveFromQueue(Pack pack) {
  if (const auto first = std::ranges::find(packs, pack); first != packs.end()) packs.erase(first);
  log::Info("RemoveFromQueue");
  if (!packs.empty() && !interupted) StartDownloadingNext(packs.front());
}

void BackgroundDownloader::StopDownloadingAtBackground() {
  packs.clear();
  StopDownloading();
}

void BackgroundDownloader::StartDownloadingNext(Pack pack) {
  log::Info("StartDownloadingNext");
  interupted = false;
  StartRoutine(DownloadOrLoadPack(pack));
}

Task BackgroundDownloader::DownloadOrLoadPack(Pack pack) {
  for (const std::string& name : GetBundles(pack)) {
    // Reading the flag also clears it, so one stop ends one run. The pack stays in the list, and
    // bundles queued before this point are not called back.
    if (std::exchange(interupted, false)) co_return;
    co_await LoadOrDownloadGameScene(name);
  }
  co_await Seconds(kCheckDelaySeconds);
  log::Info("Finished downloading one pack");
  CheckIfBundlesDownloaded(pack);
}

Task BackgroundDownloader::LoadOrDownloadGameScene(std::string sceneNameToLoad) {
  log::Info("LoadOrDownloadGameScene");
  co_await Seconds(kQueueDelaySeconds);
  const std::string key = BundleKeyOf(sceneNameToLoad);
  // The callbacks copy the names because they run after this coroutine has ended: the await below
  // lasts until the bundle is queued, not until it is loaded. The bundle is unloaded at once, as
  // only its cached file is wanted.
  const auto loaded = [=, this](Ref<Bundle>) {
    log::Info("{} download complete", key);
    BundleQueueLogicController::Instance->UnloadHeld(key);
    OnCompleteDownload(BundleContentManager::IsBundleDownloaded(sceneNameToLoad));
  };
  const auto failed = [=, this] {
    // A download that made way for a more urgent one is not a real failure. Any other failure
    // drops all the remaining packs.
    if (!BundleQueueLogicController::Instance->WasDisplaced(key)) StopDownloadingAtBackground();
  };
  co_await BundleContentManager::Instance->AddBundleToQueue(key, CacheNameOf(sceneNameToLoad),
                                                            {*this, &BackgroundDownloader::ShowProgress},
                                                            {*this, loaded}, {*this, failed});
}

void BackgroundDownloader::OnCompleteDownload(bool isCashed) {
  if (!isCashed) progressCurrentState += kBundleShare;
}

void BackgroundDownloader::ShowProgress(float progress) { dowloadingProgress = progress * kBundleShare; }

void BackgroundDownloader::CheckIfBundlesDownloaded(Pack pack) {
  log::Info("CheckIfBundlesDownloaded");
  // An incomplete pack stays first in the list, and no other is started from here.
  if (!BundleContentManager::IsPackDownloaded(GetBundles(pack))) return;
  RemoveFromQueue(pack);
  log::Info("counter: {}", kLevelsPerPack);
}

std::vector<std::string> BackgroundDownloader::GetBundles(Pack packName) {
  const std::vector<std::string> names = LevelNamesOf(packName == Pack::Animals ? Pack::None : packName);
  log::Info("STARTING TO DOWNLOAD AT THE BACKGROUND: {}", names.size());
  return names;
}
