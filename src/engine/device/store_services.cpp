/*
 * Answers review and analytics requests from the machine itself, going by whether the current
 * device has a store. Both kinds of request reply through a callback that CompleteNextFrame runs a
 * frame later. What Launch and SetCollectionEnabled do is kept in one shared StoreRecord, which
 * the getters read back.
 */
#include "engine/device/store_services.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/device/device.h"

namespace engine {
namespace {

struct StoreRecord : Tracked {
  int reviewsLaunched = 0;
  bool collectionEnabled = false;
};

// Callback and result are taken by value because they must live in the coroutine's own frame: the
// caller's variables are gone when it resumes.
template <class Result>
Task CompleteNextFrame(Callback<Result> completed, Result result) {
  co_await NextFrame();
  completed(result);
}

}  // namespace

std::string_view NameOf(ReviewError error) { return error == ReviewError::NoError ? "NoError" : "StoreNotFound"; }

void ReviewFlow::Request(Callback<ReviewInfo> completed) {
  // The store is looked up now, so a change before the next frame does not alter the answer.
  const ReviewInfo info{Device::Current().HasStore() ? ReviewError::NoError : ReviewError::StoreNotFound};
  StartTask(Service<StoreRecord>(), CompleteNextFrame(std::move(completed), info));
}

void ReviewFlow::Launch(ReviewInfo info) {
  if (info.error != ReviewError::NoError) return;
  log::Info("Review flow launched");
  ++Service<StoreRecord>().reviewsLaunched;
}

int ReviewFlow::LaunchCount() { return Service<StoreRecord>().reviewsLaunched; }

void AnalyticsSdk::CheckAndFixDependencies(Callback<bool> completed) {
  log::Info("Analytics SDK: checking dependencies");
  StartTask(Service<StoreRecord>(), CompleteNextFrame(std::move(completed), Device::Current().HasStore()));
}

void AnalyticsSdk::SetCollectionEnabled(bool enabled) {
  log::Info("Analytics SDK: collection {}", enabled ? "on" : "off");
  Service<StoreRecord>().collectionEnabled = enabled;
}

bool AnalyticsSdk::IsCollectionEnabled() { return Service<StoreRecord>().collectionEnabled; }

}  // namespace engine
