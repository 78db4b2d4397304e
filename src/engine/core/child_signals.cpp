/*
 * Prepares posix_spawn attributes that put SIGPIPE, and no other signal, back to its default in
 * the child.
 */
#include "engine/core/child_signals.h"

#include <csignal>

namespace engine {

ChildSignals::ChildSignals() {
  posix_spawnattr_init(&_attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&_attributes, &defaults);
  // The signal set is ignored without this flag.
  posix_spawnattr_setflags(&_attributes, POSIX_SPAWN_SETSIGDEF);
}

ChildSignals::~ChildSignals() { posix_spawnattr_destroy(&_attributes); }

}  // namespace engine
