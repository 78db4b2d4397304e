/*
 * Opens a ZIP and checks it before anyone can use it: file size, then the directory, then the
 * content of every entry, and last the manifest, which is itself read through the list of entries.
 * A failed check throws, so no half-checked archive comes into being. Later reads share one zip
 * handle under a mutex and report failure as an empty optional.
 */
#include "engine/bundle/bundle_archive.h"

#include <zip.h>

#include <algorithm>

#include "engine/store/files.h"
#include "engine/store/json.h"

namespace engine {
namespace {

constexpr std::string_view kManifest = "bundle.json";
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

// Relative, with no way up.
bool IsResourcePath(std::string_view path) {
  // Each part between slashes is judged alone: "art/ship.png" as "art", then "ship.png". A leading
  // or doubled slash yields an empty part, which is judged as well.
  for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos; path.remove_prefix(slash + 1)) {
    if (!files::IsPlainName(path.substr(0, slash))) return false;
  }
  return files::IsPlainName(path);
}

void Require(bool condition, const char* otherwise) {
  if (!condition) throw BundleError(otherwise);
}

}  // namespace

// Discarding closes the archive without trying to write anything back.
void BundleArchive::Closer::operator()(zip* archive) const { zip_discard(archive); }

BundleArchive::BundleArchive(const std::filesystem::path& file) {
  Open(file);
  ListEntries();
  // The chunks are thrown away: reading to the end is what checks the size and the checksum, with
  // just one chunk in memory.
  for (const auto& [path, entry] : _entries) Require(Stream(entry, [](auto) {}), "An entry of the bundle is damaged");
  ReadManifest();
}

void BundleArchive::Open(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  Require(!error, "The bundle's file is missing");
  Require(size <= kMaxFileBytes, "The bundle is too large");
  // The consistency check compares the directory with each entry's own header: no checksum covers the names.
  _zip.reset(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
  Require(_zip != nullptr, "The file is not a bundle");
}

void BundleArchive::ListEntries() {
  const zip_int64_t count = zip_get_num_entries(_zip.get(), 0);
  Require(count <= kMaxEntries, "The bundle has too many entries");
  std::size_t unpacked = 0;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    Require(zip_stat_index(_zip.get(), index, ZIP_FL_ENC_RAW, &entry) == 0, "The bundle's directory is damaged");
    // Folders stay out of the list, so Contains and Read do not know them.
    if (std::string_view(entry.name).ends_with('/')) continue;  // a folder
    unpacked += entry.size;
    Require(IsResourcePath(entry.name), "An entry's name leads out of the bundle");
    // Eight entries of 60 MiB fit, and a ninth makes 540 and fails. The sum cannot wrap unnoticed,
    // as an entry large enough for that breaks its own limit. These are declared sizes, which
    // Stream then enforces.
    Require(entry.size <= kMaxEntryBytes && unpacked <= kMaxUnpackedBytes, "The bundle's entries are too large");
    Require(_entries.emplace(entry.name, Entry{entry.index, entry.size}).second, "The bundle has an entry twice");
  }
}

void BundleArchive::ReadManifest() {
  // A missing manifest counts as empty text and an unreadable one as an empty value, which leaves
  // both to the checks below.
  const Json manifest = Json::Parse(Read(kManifest).value_or("")).value_or(Json());
  _name = manifest["name"].AsString();
  _scenePaths = manifest["scenes"].AsStrings();
  Require(files::IsPlainName(_name), "The bundle has no proper name");
  Require(!_scenePaths.empty(), "The bundle has no scene");
  Require(std::all_of(_scenePaths.begin(), _scenePaths.end(), IsResourcePath),
          "A scene's path leads out of the bundle");
}

std::optional<std::string> BundleArchive::Read(std::string_view path) const {
  const auto found = _entries.find(path);
  if (found == _entries.end()) return std::nullopt;
  std::string bytes;
  bytes.reserve(found->second.size);
  if (!Stream(found->second, [&](std::string_view chunk) { bytes += chunk; })) return std::nullopt;
  return bytes;
}

std::optional<std::string> BundleArchive::ReadStart(std::string_view path, std::size_t bytes) const {
  const auto found = _entries.find(path);
  if (found == _entries.end()) return std::nullopt;
  // This must stay ahead of the lock: Read takes the same mutex, which cannot be locked twice by
  // one thread.
  if (bytes >= found->second.size) return Read(path);
  const std::lock_guard lock(_zipMutex);
  const EntryFile file = OpenEntry(found->second);
  if (!file) return std::nullopt;
  std::string start(bytes, '\0');
  for (std::size_t total = 0; total < bytes;) {
    const zip_int64_t count = zip_fread(file.get(), start.data() + total, bytes - total);
    // A read may return less than asked for, hence the loop, but zero here means that the entry
    // ends before its declared size.
    if (count <= 0) return std::nullopt;
    total += std::size_t(count);
  }
  return start;
}

BundleArchive::EntryFile BundleArchive::OpenEntry(const Entry& entry) const {
  return EntryFile(zip_fopen_index(_zip.get(), entry.index, 0), zip_fclose);
}

bool BundleArchive::Stream(const Entry& entry, const std::function<void(std::string_view)>& receive) const {
  // Held while `receive` runs, so that must not read from this archive. Declared before the file,
  // it is released only after the file has been closed.
  const std::lock_guard lock(_zipMutex);
  const EntryFile file = OpenEntry(entry);
  if (!file) return false;
  std::string chunk(kChunkBytes, '\0');
  std::size_t total = 0;
  zip_int64_t count = 0;
  // The library compares the checksum in the read that finds the end.
  while ((count = zip_fread(file.get(), chunk.data(), chunk.size())) > 0) {
    total += count;
    // Checked before the chunk is passed on, so the receiver never gets more than the declared
    // size.
    if (total > entry.size) return false;
    receive(std::string_view(chunk).substr(0, count));
  }
  // The count is negative after a read error or a wrong checksum, and an entry that ends early
  // fails on the total.
  return count == 0 && total == entry.size;
}

}  // namespace engine
