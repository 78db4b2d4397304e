#pragma once

#include <spawn.h>

namespace engine {

// What a program started with posix_spawn is given: SIGPIPE at its default. The game and its tests ignore SIGPIPE, so
// that a pipe nobody reads fails a write instead of ending them, and a child would otherwise inherit that.
class ChildSignals {
 public:
  ChildSignals();
  ChildSignals(const ChildSignals&) = delete;
  ChildSignals& operator=(const ChildSignals&) = delete;
  ~ChildSignals();

  const posix_spawnattr_t* Attributes() const { return &_attributes; }

 private:
  posix_spawnattr_t _attributes;
};

}  // namespace engine
