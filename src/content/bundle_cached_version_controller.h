#pragma once

#include <filesystem>
#include <string>

#include "content/checksum_list.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

// Works out this build's folder on the CDN, and drops the cached bundles that have changed there.
class BundleCachedVersionController : public engine::Component {
 public:
  using Data = ChecksumEntry;

  static inline engine::Ref<BundleCachedVersionController> Instance;
  // Ends in "/"; a bundle's address is this plus its key.
  static inline engine::RunScoped<std::string> urlFromS3;

  // These two serve where the device does not tell.
  std::string testBuildNumber;
  std::string platform = "android";
  std::filesystem::path localCheckSumPath;
  std::string serverCheckSumPath;

  engine::Task DownloadCheckSumJson();

 protected:
  void Created() override;

 private:
  void SetupSettings();
  void OnCheckSumDownloaded(const engine::WebRequest& request) const;
};

// Empties the bundle cache once per installation.
class RemovePreviousVersion : public engine::Component {
 protected:
  void Start() override;
};
