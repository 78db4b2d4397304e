#include "engine/app/address_space.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// One heap for the main thread and one that all the others share: they allocate little, as the large pictures are
// mapped blocks of their own.
constexpr int kMallocHeaps = 2;
constexpr rlim_t kMebibyte = 1 << 20;
// The window, at its peak in a level and a download, maps about 740 MiB with the software driver of a 15-core machine;
// the rest is room for a driver with more threads.
constexpr rlim_t kWindowAddressSpace = 896 * kMebibyte;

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
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kWindowAddressSpace) {
    return;
  }
  throw std::runtime_error(
      fmt::format("A window needs {} MiB of address space, and the limit (ulimit -v) allows {} MiB",
                  kWindowAddressSpace / kMebibyte, limit.rlim_cur / kMebibyte));
}

}  // namespace engine
