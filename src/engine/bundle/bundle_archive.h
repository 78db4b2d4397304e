#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_file;

namespace engine {

struct BundleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A bundle's file: a ZIP of resources and a "bundle.json" that gives its name and scenes. It comes from the network,
// so it is read in place, never unpacked, and nothing it says is believed unchecked. Any thread may read it.
class BundleArchive {
 public:
  static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
  static constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;
  static constexpr std::size_t kMaxUnpackedBytes = std::size_t{512} << 20;
  static constexpr std::int64_t kMaxEntries = 4096;

  // Reads the whole file to check every entry against its checksum, which is work for a worker. Throws BundleError.
  explicit BundleArchive(const std::filesystem::path& file);

  const std::string& Name() const { return _name; }
  const std::vector<std::string>& ScenePaths() const { return _scenePaths; }
  bool Contains(std::string_view path) const { return _entries.contains(path); }
  std::optional<std::string> Read(std::string_view path) const;
  // The first `bytes` of the entry, unchecked unless that is all of it: enough for a header, which the whole read
  // that follows, or the check of every entry when the archive was opened, proves true.
  std::optional<std::string> ReadStart(std::string_view path, std::size_t bytes) const;

 private:
  struct Entry {
    std::uint64_t index = 0;
    std::size_t size = 0;
  };
  struct Closer {
    void operator()(zip* archive) const;
  };

  void Open(const std::filesystem::path& file);
  void ListEntries();
  void ReadManifest();
  using EntryFile = std::unique_ptr<zip_file, int (*)(zip_file*)>;
  // Null when it cannot be opened. Under the lock.
  EntryFile OpenEntry(const Entry& entry) const;
  // False unless the entry unpacks to exactly its declared size and checksum.
  bool Stream(const Entry& entry, const std::function<void(std::string_view)>& receive) const;

  std::unique_ptr<zip, Closer> _zip;
  mutable std::mutex _zipMutex;
  std::map<std::string, Entry, std::less<>> _entries;
  std::string _name;
  std::vector<std::string> _scenePaths;
};

}  // namespace engine
