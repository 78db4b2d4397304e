/*
 * Maps a bundle's name and version hash to a file, and looks for it in a set of folders of which
 * one is for writing. It only finds, names and removes files; their content is up to the caller.
 */
#include "engine/bundle/bundle_cache.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/service.h"
#include "engine/store/files.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".cached-bundle";

struct Locations {
  files::Path forWriting = files::AppDataFolder();
  // Built from the member above, so their order matters. The folder for writing is always in this
  // set, or files written there would not be found again.
  std::set<files::Path> all = {forWriting};
};

// <name>.<version hash>.cached-bundle
std::optional<files::Path> FileIn(const files::Path& folder, const CacheEntry& entry) {
  // The name "level" with the hash 255 gives "level.ff.cached-bundle".
  const std::string fileName = fmt::format("{}.{:x}{}", entry.name, entry.versionHash, kExtension);
  // The name is also checked alone, since the added ending could hide that it is not a plain one.
  if (!files::IsPlainName(entry.name) || !files::IsPlainName(fileName)) return std::nullopt;
  return folder / fileName;
}

template <class Predicate>
void RemoveEntries(Predicate matchesName) {
  for (const files::Path& folder : Service<Locations>().all) {
    for (const files::Path& file : files::List(folder)) {
      // The two stems strip the extension and then the hash, so "a.b.ff.cached-bundle" gives
      // "a.b". Files with another extension are left alone.
      if (file.extension() == kExtension && matchesName(file.stem().stem().string())) files::Remove(file);
    }
  }
}

}  // namespace

bool BundleCache::AddLocation(const std::filesystem::path& folder) {
  if (!files::CreateFolder(folder)) return false;
  Service<Locations>().all.insert(folder);
  return true;
}

bool BundleCache::SetLocationForWriting(const std::filesystem::path& folder) {
  if (!AddLocation(folder)) return false;
  Service<Locations>().forWriting = folder;
  return true;
}

void BundleCache::ClearAllVersions(const std::string& name) {
  RemoveEntries([&](const std::string& cachedName) { return cachedName == name; });
}

void BundleCache::Clear() {
  RemoveEntries([](const std::string&) { return true; });
}

std::optional<std::filesystem::path> BundleCache::Find(const CacheEntry& entry) {
  // Folders are tried in the order of their paths, not in the order they were added.
  for (const files::Path& folder : Service<Locations>().all) {
    if (auto file = FileIn(folder, entry); file && files::Exists(*file)) return file;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> BundleCache::PathForWriting(const CacheEntry& entry) {
  return FileIn(Service<Locations>().forWriting, entry);
}

}  // namespace engine
