#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/bundle_quee_object.h"
#include "engine/core/component.h"

// Loads the requested bundles one at a time, in order. After a failure it stands still until it is cleared, a bundle
// is put in front, or the failed head is dropped.
class BundleQueueLogicController : public engine::Component {
 public:
  using Entry = std::shared_ptr<BundleQueeObject>;

  static inline engine::Ref<BundleQueueLogicController> Instance;

  // The latest entry of every key since the last clear: in the order they came, and by key.
  std::vector<Entry> bundleHolderList;
  std::map<std::string, Entry> bundleHolder;
  // The entry being loaded stays first until it has loaded.
  std::vector<Entry> queueObjects;
  bool isQueueBusy = false;

  // For a key that is already queued, both drop the callbacks: the first requester's win.
  void AddBundleToQuee(const std::string& key, const std::string& cachedFileName, BundleCallback actionWhenDownloaded,
                       ProgressCallback updateProgress, engine::Callback<> actionWhenFailed);
  void AddBundleInFrontOfQueee(const std::string& key, const std::string& cachedFileName,
                               BundleCallback actionWhenDownloaded, ProgressCallback updateProgress,
                               engine::Callback<> actionWhenFailed);
  void AddBundleObjectToHolder(const Entry& entry);

  void StopAndClearDownloadQuee();
  void ClearQueue();
  // Lets a queue go on that stands still behind a failed or refused entry.
  void DropFailedHead();
  void PauseQueue();
  bool IsQueueBusy() const { return isQueueBusy; }

  // Null when there is none.
  Entry FindHeld(const std::string& key) const;
  Entry FindQueued(const std::string& key) const;
  // Queued and not given up: ended requests say nothing to their caller when refused.
  bool IsBeingLoaded(const std::string& key) const;
  // After a front insert of `key`: waits until `answered`, or until the queue has ended the request without a word.
  static engine::Task AwaitAnswer(std::string key, std::function<bool()> answered);
  // For those who only fill the cache.
  void UnloadHeld(const std::string& key) const;
  // Whether the failure just reported for `key` only made way for another bundle.
  bool WasDisplaced(const std::string& key) const;

 protected:
  void Created() override;
  void Update() override;

 private:
  void Register(const Entry& entry);
  engine::Task PutInFront(Entry request);
  void LoadBundleFromQueue();
  void Download(const Entry& entry);
  void OnLoaded(const Entry& entry, engine::Ref<engine::Bundle> bundle);
  void RemoveTopItemFromQueue();
  void ReleaseQueue();

  // A front insert takes a frame, in which no other load may begin.
  int _pendingInserts = 0;
};
