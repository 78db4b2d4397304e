/*
 * Loads one bundle as a task and publishes a single result. A cached file is inspected on a worker
 * first; if there is none, or it is refused, the bundle is downloaded to a temporary file,
 * inspected there and only then committed to the cache. Conclude, Refuse and Abort all finish in
 * End, which sets the result that the copies of a request read through their shared Load.
 */
#include "engine/bundle/bundle_request.h"

#include "engine/bundle/bundle_archive.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/net/web_request.h"
#include "engine/store/atomic_file.h"
#include "engine/store/files.h"

namespace engine {
namespace {

// A download is not complete until it has been checked and stored.
constexpr float kUncheckedProgress = 0.99f;

// What a worker makes of a file: the archive, or why there is none.
struct Inspection {
  // Turns a failure to open the file into text, which the waiting task reads once the result is
  // delivered.
  void Run(const files::Path& file, const BundleCheck& check) {
    try {
      archive = std::make_shared<const BundleArchive>(file);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    // The condition is `archive && check`, so a file that did not open keeps its own error, and an
    // empty check accepts any archive that did.
    if (const auto refusal = archive && check ? check(*archive) : std::nullopt) {
      archive.reset();
      error = *refusal;
    }
  }

  std::shared_ptr<const BundleArchive> archive;
  std::string error;
  bool delivered = false;
};

}  // namespace

// The state behind all copies of a request. It is Tracked so that its task and the worker's
// callback can name it as their owner.
struct BundleRequest::Load : Tracked {
  Task Get(std::string url, CacheEntry entry) {
    if (const auto cached = BundleCache::Find(entry)) {
      co_await Inspect(*cached, Delivery::Repeatable);
      if (inspection->archive) co_return Conclude();
      log::Warning("Dropping {} from the cache: {}", entry.name, inspection->error);
      files::Remove(*cached);
    }
    co_await Download(std::move(url), std::move(entry));
  }

  Task Download(std::string url, CacheEntry entry) {
    const auto path = BundleCache::PathForWriting(entry);
    if (!path) {
      // The name is refused without any work, so this wait is what keeps the request from being
      // done in the frame it was made.
      co_await NextFrame();
      co_return Refuse(url, "Not a name for a cache entry: " + entry.name);
    }
    file = std::make_shared<AtomicFile>(*path);
    download = WebRequest::Send({.url = url, .file = file, .maxBytes = BundleArchive::kMaxFileBytes});
    co_await Until([this] { return download->IsDone(); });
    // The request has told why.
    if (!download->Succeeded()) co_return End(download->Result(), download->Error());
    // Inspected under its temporary name, so a damaged or refused download never becomes a cache
    // entry. The commit has to come before Conclude, because a bundle that cannot be stored counts
    // as a failure.
    co_await Inspect(file->TemporaryPath(), Delivery::WhenReady);
    if (!inspection->archive) co_return Refuse(url, inspection->error);
    if (!file->Commit()) co_return Refuse(url, file->Error());
    Conclude();
  }

  Task FromFile(files::Path path) {
    co_await Inspect(path, Delivery::Repeatable);
    Conclude();
  }

  Wait Inspect(const files::Path& path, Delivery delivery) {
    // A new object for each inspection: after a refused cache file the old one still says
    // `delivered`, and the wait below would end at once. The worker shares ownership of it and has
    // its own copies of the path and the check, so it can finish after the load is gone.
    inspection = std::make_shared<Inspection>();
    RunOnWorker([shared = inspection, path, check = check] { shared->Run(path, check); },
                {*this, [this] { inspection->delivered = true; }}, delivery);
    return Until([this] { return inspection->delivered; });
  }

  // Needs a delivered inspection. It moves the archive out, so it can succeed only once per
  // inspection.
  void Conclude() {
    if (!inspection->archive) return End(WebResult::DataProcessingError, inspection->error);
    bundle = Bundle::Load(std::move(inspection->archive));
    End(WebResult::Success, "");
  }

  void Refuse(const std::string& url, std::string why) {
    log::Warning("The bundle from {} is refused: {}", url, why);
    End(WebResult::DataProcessingError, std::move(why));
  }

  // Takes `why` by value, because callers pass text that belongs to the download or the file, and
  // both are released here. Abort calls it from outside the task, so the task is stopped too.
  void End(WebResult outcome, std::string why) {
    result = outcome;
    error = std::move(why);
    // Such an error comes from a worker that has finished, or from the commit here: nothing writes to the file now.
    lackedRoom = outcome == WebResult::DataProcessingError && file && file->LackedRoom();
    task.Stop();
    download.reset();
    file.reset();
  }

  BundleCheck check;
  WebResult result = WebResult::InProgress;
  std::string error;
  bool lackedRoom = false;
  Ref<Bundle> bundle;

  Routine task;
  std::shared_ptr<AtomicFile> file;
  std::optional<WebRequest> download;
  std::shared_ptr<Inspection> inspection;
};

BundleRequest::BundleRequest() : _load(std::make_shared<Load>()) {}

BundleRequest BundleRequest::Get(std::string url, CacheEntry entry, BundleCheck check) {
  BundleRequest request;
  Load& load = *request._load;
  // Set before the task starts, since Inspect copies it.
  load.check = std::move(check);
  load.task = StartTask(load, load.Get(std::move(url), std::move(entry)));
  return request;
}

BundleRequest BundleRequest::FromFile(std::filesystem::path file) {
  BundleRequest request;
  Load& load = *request._load;
  load.task = StartTask(load, load.FromFile(std::move(file)));
  return request;
}

Wait BundleRequest::operator co_await() const {
  // The condition holds a copy of the request, so awaiting a temporary keeps its load alive until
  // it is done.
  return Until([request = *this] { return request.IsDone(); });
}

WebResult BundleRequest::Result() const { return _load->result; }
const std::string& BundleRequest::Error() const { return _load->error; }
bool BundleRequest::LackedRoom() const { return _load->lackedRoom; }
Ref<Bundle> BundleRequest::GetBundle() const { return _load->bundle; }

// Gives 0 while no download exists, as when reading from the cache, and 0 again after a failure,
// since End drops the download. One that has fully arrived stays at 0.99 until it is inspected and
// stored.
float BundleRequest::Progress() const {
  if (Succeeded()) return 1;
  return _load->download ? std::min(_load->download->Progress(), kUncheckedProgress) : 0;
}

void BundleRequest::Abort() const {
  // Without this test a late abort would overwrite the result of a finished load.
  if (!IsDone()) _load->End(WebResult::ConnectionError, "The request was aborted");
}

}  // namespace engine
