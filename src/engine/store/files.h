#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole files in and out. Nothing here throws but the first AppDataFolder, as ClaimedDataFolder does; all but
// AppDataFolder may be called from any thread.
namespace engine::files {

using Path = std::filesystem::path;

inline constexpr std::size_t kMebibyte = std::size_t{1} << 20;
inline constexpr std::size_t kMaxReadBytes = 32 * kMebibyte;

// Where the game keeps what it caches. It may wipe this folder: the preferences lie outside it.
Path AppDataFolder();

// The desktop user's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share, where ~ is $HOME
// when that is an absolute path, else the home folder that the user database gives. Nothing when there is none.
std::optional<Path> UserDataFolder();

// Whether a name from outside is a single path segment, and so safe to join to a folder.
bool IsPlainName(std::string_view name);

// Creates the folder when needed. A failure is logged and leaves the older file whole.
bool Write(const Path& path, std::string_view bytes);

// Nothing when the file is missing, unreadable or larger than the limit.
std::optional<std::string> Read(const Path& path, std::size_t maxBytes = kMaxReadBytes);

// True for a file only, not for a folder.
bool Exists(const Path& path);
void Remove(const Path& path);

// Makes the folder and its parents when they are missing. Nothing when the folder is there, else the reason that the
// system gave.
std::optional<std::string> CreateFolderOrSayWhy(const Path& folder);
bool CreateFolder(const Path& folder);
std::vector<Path> List(const Path& folder);
void EmptyFolder(const Path& folder);

}  // namespace engine::files
