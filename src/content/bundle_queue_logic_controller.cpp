/*
 * Feeds bundles to the loaders from a list whose head is the one being loaded. Update starts the
 * head when the queue is neither busy nor awaiting a front insert, and LoadBundleFromQueue sends
 * it to the streaming assets or to the download manager. Success removes the entry and releases
 * the queue; failure leaves both as they are, so nothing moves until another call steps in. The
 * holder keeps entries after they leave the queue, for lookups by key.
 */
#include "content/bundle_queue_logic_controller.h"

#include <algorithm>

#include "content/bundle_content_manager.h"
#include "content/bundle_download_manager.h"
#include "engine/core/log.h"

using namespace engine;

void BundleQueueLogicController::Created() {
  Instance = this;
  GetObject().KeepAcrossScenes();
}

void BundleQueueLogicController::Update() {
  if (!queueObjects.empty() && !isQueueBusy && _pendingInserts == 0) LoadBundleFromQueue();
}

void BundleQueueLogicController::AddBundleToQuee(const std::string& key, const std::string& cachedFileName,
                                                 BundleCallback actionWhenDownloaded, ProgressCallback updateProgress,
                                                 Callback<> actionWhenFailed) {
  // Only the queue is searched. A key that has already loaded is queued anew, and Register
  // replaces its held entry.
  if (FindQueued(key)) return log::Info("Already in queue");
  queueObjects.push_back(
      std::make_shared<BundleQueeObject>(key, cachedFileName, actionWhenDownloaded, updateProgress, actionWhenFailed));
  Register(queueObjects.back());
}

void BundleQueueLogicController::AddBundleInFrontOfQueee(const std::string& key, const std::string& cachedFileName,
                                                         BundleCallback actionWhenDownloaded,
                                                         ProgressCallback updateProgress, Callback<> actionWhenFailed) {
  if (BundleDownloadManager::Instance->IsDownloading(key)) {
    return log::Info("{}: BUNDLE IS ALREADY DOWNLOADING AT FIRST PLACE", key);
  }
  StartRoutine(PutInFront(
      std::make_shared<BundleQueeObject>(key, cachedFileName, actionWhenDownloaded, updateProgress, actionWhenFailed)));
}

// Moves or adds a bundle to the head. With A loading and B waiting, putting C in front gives C, A,
// B, and A is loaded again after C.
Task BundleQueueLogicController::PutInFront(Entry request) {
  if (!queueObjects.empty() && queueObjects.front()->LoadStatus == BundleLoadStatus::Loading) {
    // Marked before the abort, which changes the status tested above, and before A's failure
    // handler asks WasDisplaced.
    queueObjects.front()->displaced = true;
  }
  BundleDownloadManager::Instance->AbortDownload();
  // A count and not a flag, since two inserts may overlap: it goes 1, 2, 1, 0, and Update holds
  // back until both are done.
  ++_pendingInserts;
  // Gives the aborted transfer time to report its failure while its entry is still queued and
  // marked.
  co_await NextFrame();
  --_pendingInserts;

  // Looked up after the wait, as the queue may have changed meanwhile. If nothing is found the
  // pointer is null, and the erase matches nothing.
  Entry entry = FindQueued(request->bundleKeyName);
  std::erase(queueObjects, entry);
  // An entry that has given up has had its answer, and whoever asked for it may be long gone.
  if (!entry || entry->HasGivenUp()) Register(entry = request);
  queueObjects.insert(queueObjects.begin(), entry);
  // A displaced download ends through the failure path, which leaves the queue busy.
  ReleaseQueue();
}

void BundleQueueLogicController::Register(const Entry& entry) {
  AddBundleObjectToHolder(entry);
  entry->AddToQueue();
}

void BundleQueueLogicController::AddBundleObjectToHolder(const Entry& entry) {
  // Dropping the old entry keeps one per key in the list, in step with the map, and moves the key
  // to the end.
  if (const Entry old = FindHeld(entry->bundleKeyName)) {
    log::Info("EXISTS, REMOVING");
    std::erase(bundleHolderList, old);
  }
  bundleHolderList.push_back(entry);
  bundleHolder[entry->bundleKeyName] = entry;
}

void BundleQueueLogicController::LoadBundleFromQueue() {
  // Comes before the load starts, because OnLoaded releases the queue and a later pause would undo
  // that.
  PauseQueue();
  const Entry head = queueObjects.front();
  head->SetAsLoading();
  BundleContentManager& content = *BundleContentManager::Instance;
  if (std::ranges::count(*content.BuiltInBundles, head->bundleKeyName) == 0) return Download(head);

  log::Info("WORKED STREAMING ASSETS");
  const auto loaded = [this, head](Ref<Bundle> bundle) {
    log::Info("CUSTOM ADD ACTION");
    OnLoaded(head, bundle);
  };
  content.LoadFromStreamingAssets(head->bundleKeyName, head->bundleCachedName, {*this, loaded});
}

void BundleQueueLogicController::Download(const Entry& entry) {
  const Ref<BundleDownloadManager> downloader = BundleDownloadManager::Instance;
  const ProgressCallback progress(*entry, &BundleQueeObject::UpdateProgressValue);
  // The captured copy keeps the entry alive until the answer comes, even if the queue and the
  // holder are cleared first.
  const auto loaded = [=, this](Ref<Bundle> bundle) {
    OnLoaded(entry, bundle);
    downloader->UnsubscribeFromDownloadProgress(progress);
  };
  // A storage refusal runs neither handler; the download manager then removes the progress
  // listener itself.
  const auto failed = [=] {
    // Set before the requester's handler, so that HasGivenUp already holds if the handler asks.
    entry->SetAsFailed();
    entry->actionWhenFailed();
    downloader->UnsubscribeFromDownloadProgress(progress);
  };
  downloader->SubscribeToDownloadProgress(progress);
  downloader->LoadBundle(entry->bundleKeyName, entry->bundleCachedName, {*this, loaded}, {*this, failed});
}

void BundleQueueLogicController::OnLoaded(const Entry& entry, Ref<Bundle> bundle) {
  // If C was put before a built-in A that is still loading, A's arrival only removes A; C's load
  // and the busy flag stay untouched. An empty queue means it was cleared during the load, and the
  // removal merely logs a warning.
  if (queueObjects.empty() || queueObjects.front() == entry) {
    RemoveTopItemFromQueue();
    ReleaseQueue();
  } else {
    // A built-in bundle cannot be aborted, so another may have taken its place.
    std::erase(queueObjects, entry);
  }
  // The queue is settled and the bundle stored before the requester hears of it, so its handler
  // may queue more or unload this one.
  entry->SetAsLoaded(bundle);
  entry->actionWhenDownloaded(bundle);
}

void BundleQueueLogicController::RemoveTopItemFromQueue() {
  if (queueObjects.empty()) return log::Warning("Trying to remove, but queue is clear");
  queueObjects.erase(queueObjects.begin());
}

void BundleQueueLogicController::StopAndClearDownloadQuee() {
  // Must come before the holder is cleared, since the abort finds its entry there.
  BundleDownloadManager::Instance->AbortDownload();
  bundleHolderList.clear();
  bundleHolder.clear();
  ClearQueue();
}

void BundleQueueLogicController::ClearQueue() {
  queueObjects.clear();
  isQueueBusy = false;
}

void BundleQueueLogicController::DropFailedHead() {
  // A head that is loading, waiting or displaced is left in place.
  if (queueObjects.empty() || !queueObjects.front()->HasGivenUp()) return;
  RemoveTopItemFromQueue();
  ReleaseQueue();
}

void BundleQueueLogicController::PauseQueue() {
  log::Info("Queue paused");
  isQueueBusy = true;
}

void BundleQueueLogicController::ReleaseQueue() {
  log::Info("Queue released");
  isQueueBusy = false;
}

BundleQueueLogicController::Entry BundleQueueLogicController::FindHeld(const std::string& key) const {
  const auto found = bundleHolder.find(key);
  return found == bundleHolder.end() ? nullptr : found->second;
}

BundleQueueLogicController::Entry BundleQueueLogicController::FindQueued(const std::string& key) const {
  const auto found = std::ranges::find(queueObjects, key, &BundleQueeObject::bundleKeyName);
  return found == queueObjects.end() ? nullptr : *found;
}

bool BundleQueueLogicController::IsBeingLoaded(const std::string& key) const {
  const auto entry = FindQueued(key);
  return entry && !entry->HasGivenUp();
}

Task BundleQueueLogicController::AwaitAnswer(std::string key, std::function<bool()> answered) {
  // A front insert takes a frame.
  co_await NextFrame();
  // The second frame makes this hold whichever of the two routines is resumed first.
  co_await NextFrame();
  co_await Until([&] { return answered() || !Instance || !Instance->IsBeingLoaded(key); });
}

void BundleQueueLogicController::UnloadHeld(const std::string& key) const {
  if (const Entry entry = FindHeld(key)) entry->UnloadBundle();
}

bool BundleQueueLogicController::WasDisplaced(const std::string& key) const {
  const Entry entry = FindQueued(key);
  return entry && entry->displaced;
}
