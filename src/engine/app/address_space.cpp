#include "engine/app/address_space.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

// One heap for the main thread and one that all the others share: they allocate little, as the large pictures are
// mapped blocks of their own.
constexpr int kMallocHeaps = 2;
constexpr rlim_t kMebibyte = 1 << 20;
// The window, at its peak in a level and a download, maps about 720 MiB with the software driver of a 15-core machine:
// about 470 of its own and the libraries', and two threads of the driver for each core, with a stack of 8 MiB apiece.
// Each figure has room to spare.
constexpr rlim_t kWindowAddressSpace = 512 * kMebibyte;
constexpr rlim_t kDriverAddressSpaceForEachCore = 24 * kMebibyte;
// The software driver starts no more threads than this, however many cores there are.
constexpr unsigned kMostDriverCores = 16;

rlim_t AddressSpaceForWindow() {
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDriverCores);
  return kWindowAddressSpace + cores * kDriverAddressSpaceForEachCore;
}

bool UserChoseHeaps() {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return std::getenv("MALLOC_ARENA_MAX") || (tunables && std::strstr(tunables, "malloc.arena_max"));
}

}  // namespace

void ShareMallocHeaps() {
  if (!UserChoseHeaps()) mallopt(M_ARENA_MAX, kMallocHeaps);
}

void RequireAddressSpaceForWindow() {
  rlimit limit{};
  const rlim_t needed = AddressSpaceForWindow();
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) return;
  throw std::runtime_error(
      fmt::format("A window needs {} MiB of address space, and the limit (ulimit -v) allows {} MiB", needed / kMebibyte,
                  limit.rlim_cur / kMebibyte));
}

}  // namespace engine
