#include "engine/store/files.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/store/atomic_file.h"
#include "engine/store/folder_claim.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

// Enough for any entry of the user database, when the system suggests no size.
constexpr std::size_t kUserEntryBytes = 16 * 1024;

// Deletes, at any depth, the half-written files that a killed run left behind, and nothing else: no file of another
// name, and nothing behind a symbolic link, which may lead out of the folder.
void SweepTemporaries(const Path& folder) {
  for (const Path& path : List(folder)) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_directory(status)) {
      SweepTemporaries(path);
    } else if (fs::is_regular_file(status) && AtomicFile::IsTemporaryName(path.filename().string())) {
      Remove(path);
    }
  }
}

// Nothing can write into the folder without asking for it, so its first use is the moment to tidy it; the claim comes
// first, for the half-written files of a copy that still runs are not leftovers.
struct AppData {
  AppData() {
    CreateFolder(folder);
    SweepTemporaries(folder);
  }
  const Path folder = ClaimedDataFolder() / "files";
};

std::optional<Path> AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || value[0] != '/') return std::nullopt;
  return value;
}

// What the user database gives, for a session started without HOME, as a service or a job may be.
std::optional<Path> HomeFolderOfUser() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : kUserEntryBytes);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
  if (!found->pw_dir || found->pw_dir[0] != '/') return std::nullopt;
  return found->pw_dir;
}

}  // namespace

Path AppDataFolder() { return Service<AppData>().folder; }

std::optional<Path> UserDataFolder() {
  if (auto xdg = AbsolutePathIn("XDG_DATA_HOME")) return xdg;
  // A relative home, like none, would make the progress depend on the folder that the game was started in.
  auto home = AbsolutePathIn("HOME");
  if (!home) home = HomeFolderOfUser();
  if (!home) return std::nullopt;
  return *home / ".local/share";
}

bool IsPlainName(std::string_view name) {
  const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
  return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
         std::none_of(name.begin(), name.end(), isForbidden);
}

bool Write(const Path& path, std::string_view bytes) {
  AtomicFile file(path);
  if (file.Append(bytes) && file.Commit()) return true;
  log::Error("{}", file.Error());
  return false;
}

std::optional<std::string> Read(const Path& path, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool Exists(const Path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

void Remove(const Path& path) {
  if (!Exists(path)) return;
  std::error_code error;
  fs::remove(path, error);
  if (error) log::Warning("Cannot delete {}: {}", path.string(), error.message());
}

std::optional<std::string> CreateFolderOrSayWhy(const Path& folder) {
  std::error_code made;
  std::error_code looked;
  fs::create_directories(folder, made);
  if (fs::is_directory(folder, looked)) return std::nullopt;
  if (made) return made.message();
  return (looked ? looked : std::make_error_code(std::errc::not_a_directory)).message();
}

bool CreateFolder(const Path& folder) { return !CreateFolderOrSayWhy(folder); }

std::vector<Path> List(const Path& folder) {
  std::vector<Path> paths;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    paths.push_back(entry->path());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void EmptyFolder(const Path& folder) {
  for (const Path& path : List(folder)) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) log::Warning("Cannot delete {}: {}", path.string(), error.message());
  }
}

}  // namespace engine::files
