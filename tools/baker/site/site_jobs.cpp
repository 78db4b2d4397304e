/*
 * Packs baked resources into zip bundles and lists their checksums. Both kinds of job pick files
 * by folder from a BakedFolder: DependOn records them as inputs at once, and the bytes are read
 * when the job runs. ChecksumJob needs a folder that already holds the baked bundles, so it comes
 * after the jobs of BundleJobs have run. Results are stored in the first flavour's CDN folder and
 * linked from the others.
 */
#include "site/site_jobs.h"

#include <zlib.h>

#include <nlohmann/json.hpp>
#include <span>

#include "level/level.h"
#include "site/zip.h"

namespace baker {
namespace {

constexpr size_t kLargestBundle = 1'000'000;
constexpr const char* kStartUpBundle = "vantoro.bundle";

std::string CdnFolder(const Release& release, const std::string& platform) {
  return "cdn/" + release.applicationId + "/" + platform + "/" + std::to_string(release.buildNumber) + "/";
}

// The first holds the files, and the others links to them.
const char* const kFlavours[] = {"android", "amazon", "ios"};

// For build 7 of "app", a.bundle is stored at cdn/app/android/7/a.bundle, with links at
// cdn/app/amazon/7/a.bundle and cdn/app/ios/7/a.bundle.
File ForEveryFlavour(const Release& release, const std::string& name, std::string bytes) {
  File file{CdnFolder(release, kFlavours[0]) + name, std::move(bytes)};
  for (const char* flavour : std::span(kFlavours).subspan(1)) file.links.push_back(CdnFolder(release, flavour) + name);
  return file;
}

// Makes the files under `folders` inputs of the job, and returns their paths.
std::vector<std::string> DependOn(Job& job, const BakedFolder& baked, const std::vector<std::string>& folders) {
  std::vector<std::string> paths;
  for (const auto& [path, version] : baked.versions) {
    if (std::ranges::none_of(folders, [&path = path](const auto& folder) { return path.starts_with(folder); }))
      continue;
    paths.push_back(path);
    // With the path in the input, a renamed file changes the job just as a new version does. The
    // map's order keeps the list stable.
    job.inputs.push_back(path + version);
  }
  return paths;
}

Job BundleJob(const std::string& name, const LevelEntry& entry, const BakedFolder& resources, const Release& release) {
  const std::string scene = "levels/" + entry.scene;
  // The release names the folders: a bundle in the last release's folder is no bundle of this one.
  Job job{name, {Recipe("site"), CdnFolder(release, "")}};
  const auto paths = DependOn(job, resources, {scene + "/", "packs/" + entry.pack + "/level/"});
  // Copies the folder's path alone, so the job keeps no tie to the BakedFolder.
  job.make = [=, folder = resources.path] {
    Files files = {{"bundle.json", nlohmann::json{{"name", name}, {"scenes", {scene}}}.dump()}};
    for (const auto& path : paths) files.push_back({path, ReadFile(folder / path)});
    std::string bytes = Zip(files);
    if (bytes.size() > kLargestBundle) throw std::runtime_error(std::to_string(bytes.size()) + " bytes is over 1 MB");
    return Files{ForEveryFlavour(release, name, std::move(bytes))};
  };
  return job;
}

std::string Checksum(const std::string& bytes) {
  return std::to_string(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

Jobs BundleJobs(const std::vector<LevelEntry>& entries, const BakedFolder& resources, const Release& release) {
  Jobs jobs;
  for (const LevelEntry& entry : entries) jobs.push_back(BundleJob(entry.scene + ".bundle", entry, resources, release));
  // The start-up bundle holds the first level's files again, under a fixed name.
  if (!entries.empty()) jobs.push_back(BundleJob(kStartUpBundle, entries.front(), resources, release));
  return jobs;
}

Job ChecksumJob(const BakedFolder& site, const Release& release) {
  Job job{"checksum.json", {Recipe("site")}};
  // The other flavours link to the same bytes, so the first one is enough.
  const auto paths = DependOn(job, site, {CdnFolder(release, kFlavours[0])});
  job.make = [=, folder = site.path] {
    auto list = nlohmann::ordered_json::array();
    // The folder is dropped from the name: cdn/app/android/7/a.bundle is listed as a.bundle.
    for (const Path path : paths)
      list.push_back({{"name", path.filename()}, {"crc", Checksum(ReadFile(folder / path))}});
    return Files{ForEveryFlavour(release, "checksum.json", list.dump(1) + '\n')};
  };
  return job;
}

}  // namespace baker
