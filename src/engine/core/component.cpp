/*
 * Keeps a component's hooks in step with its switch and its object. Sync runs Created once and
 * then Enabled or Disabled on each change, and Finish closes with Disabled and Destroyed. Each
 * flag is set before its hook runs, so a hook that leads back here does not run twice.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace engine {

Component::Switch& Component::Switch::operator=(bool on) {
  _on = on;
  // Before the component has an object, as in a constructor, the switch only records its value.
  if (_component._object) _component.Sync();
  return *this;
}

std::string Component::TypeName() const {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled.get();
  // Template arguments go first, since they may hold colons of their own:
  // "engine::List<engine::Item>" gives "List".
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

void Component::Destroy() { Service<World>().Doom(*this); }

Routine Component::StartRoutine(Task routine) {
  if (!_object->IsActiveInHierarchy()) {
    log::Info("A routine of {} did not start, because {} is inactive", TypeName(), _object->Path());
    return {};
  }
  // Set before the start, because the routine runs at once up to its first wait and may already
  // call StopAllRoutines.
  _hasRoutines = true;
  return Service<Scheduler>().Start(*this, Fiber::Kind::Routine, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Service<Scheduler>().StopRoutines(*this);
}

Routine Component::StartTask(Task task) { return engine::StartTask(*this, std::move(task)); }

size_t Component::NewTypeIndex() {
  static size_t count = 0;
  return count++;
}

void Component::Sync() {
  if (_finished || Service<World>().Postpone(*this)) return;
  if (_object->IsActiveInHierarchy() && !std::exchange(_created, true)) {
    Service<World>().Enlist(*this);
    Guard(this, [this] { Created(); });
  }
  // Read after Created, which may have changed the switch or deactivated the object.
  const bool shouldRun = enabled && _object->IsActiveInHierarchy();
  if (std::exchange(_running, shouldRun) != shouldRun) Guard(this, [&] { shouldRun ? Enabled() : Disabled(); });
}

void Component::Finish() {
  if (std::exchange(_finished, true)) return;
  if (std::exchange(_running, false)) Guard(this, [this] { Disabled(); });
  if (_created) Guard(this, [this] { Destroyed(); });
}

}  // namespace engine
