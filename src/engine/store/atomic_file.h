#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A file written under a temporary name. It takes its real name only when whole, so whatever happens in between,
// a reader finds the older file or the newer one. One thread at a time may use it.
class AtomicFile {
 public:
  static constexpr std::string_view kTemporaryExtension = ".partial";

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

 private:
  bool Fail(int errorNumber);

  std::filesystem::path _path;
  std::filesystem::path _temporaryPath;
  std::string _error;
  int _descriptor = -1;
  bool _doomed = false;
};

// Lets a test break the disk, for every AtomicFile of the process, for as long as this object lives.
class DiskFaults {
 public:
  DiskFaults();
  DiskFaults(const DiskFaults&) = delete;
  DiskFaults& operator=(const DiskFaults&) = delete;
  ~DiskFaults();

  // The n-th file begun from now, counting from 1, fails half-way through its first bytes.
  void FailWrite(int n);
  void SetFull(bool full);
  int WritesBegun() const;
};

}  // namespace engine
