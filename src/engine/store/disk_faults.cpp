#include "engine/store/disk_faults.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> writesBegun = 0;
std::atomic<int> writeToFail = 0;
std::atomic<bool> diskIsFull = false;

}  // namespace

DiskFaults::DiskFaults() { writesBegun = 0; }

DiskFaults::~DiskFaults() {
  writeToFail = 0;
  diskIsFull = false;
}

void DiskFaults::FailWrite(int n) { writeToFail = writesBegun + n; }
void DiskFaults::SetFull(bool full) { diskIsFull = full; }
int DiskFaults::WritesBegun() const { return writesBegun; }

bool DiskFaults::BeginWrite() { return ++writesBegun == writeToFail; }
bool DiskFaults::IsFull() { return diskIsFull; }

}  // namespace engine
