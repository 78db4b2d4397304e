#pragma once

#include "core/bakery.h"

namespace baker {

struct LevelEntry;

// Baked files, as the input of a later bake.
struct BakedFolder {
  Path path;
  std::map<std::string, std::string> versions;
};

struct Release {
  std::string applicationId;
  int buildNumber = 0;
};

// One bundle for each level and the start-up bundle, in the CDN folder of each store flavour.
Jobs BundleJobs(const std::vector<LevelEntry>& entries, const BakedFolder& resources, const Release& release);

// The "checksum.json" of those folders.
Job ChecksumJob(const BakedFolder& site, const Release& release);

}  // namespace baker
