/*
 * Keeps the faults in process-wide atomics, which a DiskFaults object sets, its destructor lifts
 * and the static methods read.
 */
#include "engine/store/disk_faults.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> writesBegun = 0;
// Zero matches no file, since BeginWrite counts from 1.
std::atomic<int> writeToFail = 0;
std::atomic<bool> diskIsFull = false;
std::atomic<int> fullError = ENOSPC;

}  // namespace

DiskFaults::DiskFaults() { writesBegun = 0; }

DiskFaults::~DiskFaults() {
  writeToFail = 0;
  diskIsFull = false;
}

// With 3 files begun, FailWrite(2) picks number 5: the next file passes and the one after it
// fails.
void DiskFaults::FailWrite(int n) { writeToFail = writesBegun + n; }
void DiskFaults::SetFull(bool full, int errorNumber) {
  diskIsFull = full;
  fullError = errorNumber;
}
int DiskFaults::WritesBegun() const { return writesBegun; }

bool DiskFaults::BeginWrite() { return ++writesBegun == writeToFail; }
bool DiskFaults::IsFull() { return diskIsFull; }
int DiskFaults::FullError() { return fullError; }

}  // namespace engine
