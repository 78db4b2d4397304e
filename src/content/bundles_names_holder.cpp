/*
 * Runs a pack's download from its menu card and keeps the card in step with it. DownloadOrLoadPack
 * queues every scene of the pack, then polls until as many have arrived as the pack has names. The
 * queue's answers come to static handlers, which record arrivals or, on failure or refusal, clear
 * the queue and reset the cards. A stored marker tells a card created later that a download was
 * under way, and it then follows the queue's held entries instead of starting its own.
 */
#include "content/bundles_names_holder.h"

#include <algorithm>

#include "content/bundle_content_manager.h"
#include "content/bundle_queue_logic_controller.h"
#include "content/no_internet_alert.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/store/prefs.h"
#include "toolkit/internet_manager.h"

using namespace engine;

namespace {

constexpr float kCheckSeconds = 0.5f;
constexpr float kQueueDelaySeconds = 0.25f;
constexpr float kLineUpDelaySeconds = 0.2f;

BundleQueueLogicController& Queue() { return *BundleQueueLogicController::Instance; }

}  // namespace

void BundlesNamesHolder::Start() {
  // Comes first because it deletes the marker of a complete pack, so the test below finds only
  // unfinished downloads.
  CheckIfBundlesDownloadedEachPack(bundleNames);
  CheckForCDIcon();
  if (Prefs::HasKey(DownloadMarkerOf(packName))) {
    log::Info("PACK IS DOWNLOADING");
    EnableAnimation();
    _resumedView = StartRoutine(CheckPackBundlesCoroutine());
  } else {
    RequestEnableSkeletonAnimation();
    StartRoutine(DownloadCheck());
  }
}

void BundlesNamesHolder::CheckIfBundlesDownloadedEachPack(const std::vector<std::string>& bundleNamesToCheck) {
  if (!BundleContentManager::IsPackDownloaded(bundleNamesToCheck)) return;
  Prefs::DeleteKey(DownloadMarkerOf(packName));
  isDownloading = false;
  isDownloaded = true;
}

Task BundlesNamesHolder::DownloadCheck() {
  if (!EngineUtils::InternetManager::IsInternetWorking()) co_return log::Info("No Internet");
  StartRoutine(CheckDownloadAnimation());
}

Task BundlesNamesHolder::CheckDownloadAnimation() {
  co_await Seconds(kLineUpDelaySeconds);
  const std::vector<std::string> line = _mainMenu->DownloadPackNames();
  // The count guards front() against an empty line. The pack at the front is skipped; only those
  // waiting behind it get the look here.
  if (std::ranges::count(line, packName) > 0 && line.front() != packName) EnableAnimation();
}

Task BundlesNamesHolder::DownloadOrLoadPack() {
  log::Info("STARTING DOWNLOAD PACK {}", packName);
  // A card that is following an earlier download must not queue the same scenes again.
  if (isDownloading || _resumedView.IsRunning()) co_return;
  BeginDownload();
  // A quick second try clears the abort flag before this loop has seen it, hence the count.
  const int attempt = ++_attempt;
  while (!downloadAborted && attempt == _attempt) {
    // BeginDownload erased this list, so the lookup starts from an empty one and only this
    // attempt's arrivals count.
    if (dictionaryOfLoadedBundles[packName].size() == bundleNames.size()) {
      log::Info("All Packs Are Downloaded and I am just filling the Circle");
      log::Info("EXITING COROUTINE");
      StartRoutine(DelayDownloadedAnimation());
      co_return;
    }
    co_await Seconds(kCheckSeconds);
  }
  log::Info("DOWNLOAD ABORTED, CLOSING COROUTINE {}", packName);
}

void BundlesNamesHolder::BeginDownload() {
  downloadAborted = false;
  isDownloading = true;
  loadAnimationIndicator->enabled = true;
  _mainMenu->SetDownloadingPack(pack);
  EnableAnimation();
  // Outlives this card, so one made after a scene change can pick the download up.
  Prefs::SetInt(DownloadMarkerOf(packName), 1);
  progressCalculation.clear();
  dictionaryOfLoadedBundles.erase(packName);
  Bundle::UnloadAll();
  // A level that failed or was refused would otherwise hold the pack up behind it for good.
  Queue().DropFailedHead();
  for (const std::string& name : bundleNames) StartRoutine(LoadOrDownloadGameScene(AsciiLower(name), packName));
}

Task BundlesNamesHolder::LoadOrDownloadGameScene(std::string sceneNameToLoad, std::string ofPack) {
  showAlert = 0;
  co_await Seconds(kQueueDelaySeconds);
  const Item item = this;
  const std::string key = BundleKeyOf(sceneNameToLoad);
  // The handlers are bound to the queue and not to this card, so they still run once the card has
  // gone with its scene.
  const BundleCallback loaded(Queue(), [=](Ref<Bundle>) { OnBundleLoaded(item, sceneNameToLoad, ofPack); });
  const Callback<> failed(Queue(), [=] { OnBundleFailed(item, key); });
  co_await BundleContentManager::Instance->AddBundleToQueue(key, CacheNameOf(sceneNameToLoad), nullptr, loaded, failed);
  // Set on the queued entry, because the call above takes no refusal handler.
  if (const auto entry = Queue().FindQueued(key)) entry->actionWhenRefused = {Queue(), [=] { OnBundleRefused(item); }};
}

void BundlesNamesHolder::OnBundleLoaded(Item item, const std::string& sceneName, const std::string& ofPack) {
  const std::string key = BundleKeyOf(sceneName);
  log::Info("{} download complete", key);
  // The download only fills the cache, so the bundle is unloaded whether or not the card still
  // exists.
  Queue().UnloadHeld(key);
  if (!item) return;
  item->dictionaryOfLoadedBundles[ofPack].push_back(sceneName);
  item->ShowProgress(key, 1);
}

void BundlesNamesHolder::OnBundleFailed(Item item, const std::string& key) {
  // Making way for another bundle is no failure; clearing the queue here would also throw out the
  // bundle just put in front.
  if (Queue().WasDisplaced(key)) return;
  log::Info("FAILED DOWNLOAD");
  BundleContentManager::Instance->ClearDownloadingQuee();
  // Once one failure has set showAlert, further ones stay silent until it is cleared. With the
  // card gone there is no such memory, so the alert is shown.
  if (!item || std::exchange(item->showAlert, 1) == 0) ShowNoInternetAlert();
  ResetCards(item);
}

// Shows no alert of its own, since the storage alert is already up.
void BundlesNamesHolder::OnBundleRefused(Item item) {
  BundleContentManager::Instance->ClearDownloadingQuee();
  ResetCards(item);
}

// The menu on screen may be a later one than the item's, with downloads of its own that went with the queue.
void BundlesNamesHolder::ResetCards(Item item) {
  PackMenu* menu = Scenes::Find<PackMenu>();
  if (!menu) return log::Info("NOT IN THE MAIN MENU SCENE");
  if (item) item->isDownloaded = false;
  log::Info("{} Count of downloading packs", menu->DownloadPackNames().size());
  menu->DisableDownloadingPacks();
}

void BundlesNamesHolder::ShowProgress(const std::string& bundleKeyName, float progress) {
  log::Info("{} active scene", Scenes::ActiveName());
  // Kept by key, so a repeated report replaces the earlier share instead of adding to it.
  progressCalculation[bundleKeyName] = progress;
  float sum = 0;
  for (const auto& [key, share] : progressCalculation) sum += share;
  // Scenes not heard from count as 0: two arrivals out of five names fill 2 / 5 = 0.4.
  loadAnimationIndicator->SetFillAmount(sum / float(bundleNames.size()));
}

// Follows a download that an earlier card began, redrawing until the queue is empty or every level
// has arrived, then settles the card by what is really in the cache.
Task BundlesNamesHolder::CheckPackBundlesCoroutine() {
  float arrived = 0;
  for (bool running = true; running;) {
    // As for a fresh download: nothing else moves a queue that stands behind a failed level.
    Queue().DropFailedHead();
    arrived = QueuedProgress();
    // The exact comparison holds because an arrived entry counts exactly 1, and small whole
    // numbers add up in a float without rounding.
    running = !Queue().queueObjects.empty() && arrived != kLevelsPerPack;
    loadAnimationIndicator->enabled = true;
    loadAnimationIndicator->SetFillAmount(arrived / float(bundleNames.size()));
    co_await Seconds(kCheckSeconds);
  }
  CheckIfBundlesDownloadedEachPack(bundleNames);
  CheckForCDIcon();
  RequestEnableSkeletonAnimation();
  if (isDownloaded) {
    StartRoutine(DelayDownloadedAnimation());
  } else {
    Prefs::DeleteKey(DownloadMarkerOf(packName));
    // Stays last, as it stops this card's routines, this one included.
    Reset();
  }
}

float BundlesNamesHolder::QueuedProgress() const {
  float sum = 0;
  for (const std::string& name : bundleNames) {
    // Asks the holder and not the queue, because a loaded entry leaves the queue but stays held
    // with its progress. Names are lowered to match the keys they were queued under.
    if (const auto entry = Queue().FindHeld(BundleKeyOf(AsciiLower(name)))) sum += entry->progress;
  }
  return sum;
}

void BundlesNamesHolder::Reset() {
  isDownloading = false;
  // The loop in DownloadOrLoadPack runs on another component, so stopping the routines here does
  // not reach it; this flag ends it.
  downloadAborted = true;
  StopAllCoroutinesHere();
  DisableDownloadAnimation();
  BaseToDefault();
  ShowLock();
}
