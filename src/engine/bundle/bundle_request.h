#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundle/bundle.h"
#include "engine/bundle/bundle_cache.h"
#include "engine/core/task.h"
#include "engine/net/http.h"

namespace engine {

class BundleArchive;

// Why a whole bundle is still of no use to whoever asked for it, or nothing when it will do. Runs on a worker.
using BundleCheck = std::function<std::optional<std::string>(const BundleArchive&)>;

// The loading of one bundle, begun as it is made and never done in that frame. Every entry is checked against its
// checksum on a worker first. Copies share the load, and dropping the last one aborts it.
class BundleRequest {
 public:
  // From the cache when it holds the entry: that needs no network and, on the driver's clock, one frame. Otherwise
  // from `url`, and into the cache once it has proved whole and passed `check`. A cached file that is damaged, or that
  // `check` refuses, is dropped and fetched anew.
  static BundleRequest Get(std::string url, CacheEntry entry, BundleCheck check = {});
  static BundleRequest FromFile(std::filesystem::path file);

  Wait operator co_await() const;
  bool IsDone() const { return Result() != WebResult::InProgress; }
  bool Succeeded() const { return Result() == WebResult::Success; }
  // A file that is no sound bundle, or that cannot be stored, is a data-processing error.
  WebResult Result() const;
  const std::string& Error() const;
  // It failed because the disk had no room to store it, which a second try may find again.
  bool LackedRoom() const;
  float Progress() const;
  // Ends a running load at once, as a connection error. A bundle that has arrived stays loaded.
  void Abort() const;

  // Null unless it succeeded.
  Ref<Bundle> GetBundle() const;

 private:
  struct Load;

  BundleRequest();

  std::shared_ptr<Load> _load;
};

}  // namespace engine
