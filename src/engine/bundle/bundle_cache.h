#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct CacheEntry {
  std::string name;
  std::uint64_t versionHash = 0;
};

// Downloaded bundles, one file each. Its first location is the app data folder. A location may hold other files as
// well, which the cache never touches. A name that is not one plain path segment is never cached.
class BundleCache {
 public:
  // The files are the whole index, so there is nothing to wait for.
  static constexpr bool IsReady() { return true; }

  // Creates the folder when it is missing; false when that fails.
  static bool AddLocation(const std::filesystem::path& folder);
  // Adds the folder, and sends new downloads there if that worked.
  static bool SetLocationForWriting(const std::filesystem::path& folder);

  static bool IsCached(const CacheEntry& entry) { return Find(entry).has_value(); }
  // Bundles that are loaded stay readable.
  static void ClearAllVersions(const std::string& name);
  static void Clear();

  static std::optional<std::filesystem::path> Find(const CacheEntry& entry);
  static std::optional<std::filesystem::path> PathForWriting(const CacheEntry& entry);
};

}  // namespace engine
