#include "engine/store/files.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/store/atomic_file.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

// Deletes, at any depth, the half-written files that a killed run left behind.
void SweepTemporaries(const Path& folder) {
  for (const Path& path : List(folder)) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
      SweepTemporaries(path);
    } else if (path.extension() == AtomicFile::kTemporaryExtension) {
      Remove(path);
    }
  }
}

// Nothing can write into the folder without asking for it, so its first use is the moment to tidy it.
struct AppData {
  AppData() {
    CreateFolder(folder);
    SweepTemporaries(folder);
  }
  const Path folder = Settings::Current().dataDir / "files";
};

}  // namespace

Path AppDataFolder() { return Service<AppData>().folder; }

Path UserDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share";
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

bool CreateFolder(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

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
