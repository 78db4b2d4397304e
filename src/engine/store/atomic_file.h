#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A file written under a temporary name. It takes its real name only when whole, so whatever happens in between,
// a reader finds the older file or the newer one. One thread at a time may use it.
class AtomicFile {
 public:
  static constexpr std::string_view kTemporaryExtension = ".partial";
  // Whether a file name is one that this class gives its temporary files, and so one that a killed run may leave.
  static bool IsTemporaryName(std::string_view name);

  // Creates the folder when it is missing.
  explicit AtomicFile(std::filesystem::path path);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  // Once either has failed, both keep failing and Error() tells why.
  bool Append(std::string_view bytes);
  bool Commit();

  const std::filesystem::path& Path() const { return _path; }
  const std::filesystem::path& TemporaryPath() const { return _temporaryPath; }
  const std::string& Error() const { return _error; }
  // It failed for want of room on the disk, or in the user's share of it, which may return; unlike a right or a name.
  bool LackedRoom() const { return _errorNumber == ENOSPC || _errorNumber == EDQUOT; }

 private:
  bool Fail(int errorNumber);

  std::filesystem::path _path;
  std::filesystem::path _temporaryPath;
  std::string _error;
  int _errorNumber = 0;
  int _descriptor = -1;
  bool _doomed = false;
};

}  // namespace engine
