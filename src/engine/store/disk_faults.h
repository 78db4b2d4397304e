#pragma once

#include <cerrno>

namespace engine {

// Lets a test break the disk, for every AtomicFile of the process and for the preferences, for as long as this object
// lives.
class DiskFaults {
 public:
  DiskFaults();
  DiskFaults(const DiskFaults&) = delete;
  DiskFaults& operator=(const DiskFaults&) = delete;
  ~DiskFaults();

  // The n-th file begun from now, counting from 1, fails half-way through its first bytes.
  void FailWrite(int n);
  // Refuses every write with `errorNumber`: ENOSPC for a full disk, EDQUOT for a user past their quota.
  void SetFull(bool full, int errorNumber = ENOSPC);
  int WritesBegun() const;

  // For AtomicFile: counts a file begun, and tells whether it is the one to fail.
  static bool BeginWrite();
  // For AtomicFile and the preferences, which then refuse every write as a full disk does.
  static bool IsFull();
  // For AtomicFile: why a full disk refuses.
  static int FullError();
};

}  // namespace engine
