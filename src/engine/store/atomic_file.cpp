/*
 * Writes a file under a temporary name in the target's own folder and renames it into place on
 * Commit. The constructor opens the temporary file, Append adds to it, and Commit closes and
 * renames it. Fail records an error, after which Append and Commit return false at once.
 * DiskFaults can make an Append fail on purpose.
 */
#include "engine/store/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/store/disk_faults.h"

namespace engine {
namespace {

constexpr mode_t kPermissions = 0644;

constexpr char kSerialSeparator = '-';

// Not derived from the real name, which may already be as long as a name can be.
std::string NextTemporaryName() {
  static std::atomic<unsigned> serial = 0;
  // The process id keeps running copies apart and the serial keeps one process's files apart, as
  // in 4127-3.partial.
  return std::to_string(getpid()) + kSerialSeparator + std::to_string(++serial) +
         std::string(AtomicFile::kTemporaryExtension);
}

bool IsNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    // An interrupted write goes round again, and so does the rest of one that took only some of
    // the bytes.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool AtomicFile::IsTemporaryName(std::string_view name) {
  if (!name.ends_with(kTemporaryExtension)) return false;
  name.remove_suffix(kTemporaryExtension.size());
  const size_t separator = name.find(kSerialSeparator);
  return separator != name.npos && IsNumber(name.substr(0, separator)) && IsNumber(name.substr(separator + 1));
}

AtomicFile::AtomicFile(std::filesystem::path path)
    : _path(std::move(path)),
      _temporaryPath(_path.parent_path() / NextTemporaryName()),
      _doomed(DiskFaults::BeginWrite()) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(_path.parent_path(), reportedByOpen);
  _descriptor = open(_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPermissions);
  if (_descriptor < 0) Fail(errno);
}

AtomicFile::~AtomicFile() {
  if (_descriptor >= 0) close(_descriptor);
  // After a successful Commit nothing has this name any more, so this removes only an unfinished
  // file.
  unlink(_temporaryPath.c_str());
}

bool AtomicFile::Append(std::string_view bytes) {
  if (!_error.empty()) return false;
  if (_doomed || DiskFaults::IsFull()) {
    // Half the bytes do go out, so that the failure leaves a cut-off temporary file behind it, as
    // a real one can.
    WriteAll(_descriptor, bytes.substr(0, bytes.size() / 2));
    return Fail(_doomed ? EIO : DiskFaults::FullError());
  }
  return WriteAll(_descriptor, bytes) || Fail(errno);
}

bool AtomicFile::Commit() {
  if (!_error.empty()) return false;
  // Closing can still report a failed write, so it comes before the rename. The descriptor is
  // given up first, which keeps the destructor from closing it twice.
  if (close(std::exchange(_descriptor, -1)) != 0) return Fail(errno);
  return std::rename(_temporaryPath.c_str(), _path.c_str()) == 0 || Fail(errno);
}

bool AtomicFile::Fail(int errorNumber) {
  _errorNumber = errorNumber;
  _error = "Cannot write " + _path.string() + ": " + std::generic_category().message(errorNumber);
  return false;
}

}  // namespace engine
