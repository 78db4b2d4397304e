#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/task.h"

namespace engine {

// One started coroutine with the chain of coroutines it is awaiting.
class Fiber {
 public:
  enum class Kind { Routine, Task };

  Fiber(const Tracked& owner, Kind kind, Task task);

  bool IsOver() const { return _stopped || !_owner || _stack.empty(); }
  bool IsRoutineOf(const Tracked& owner) const { return _kind == Kind::Routine && _owner == &owner; }
  void Stop() { _stopped = true; }

  // Runs to the next wait, provided that the present one is over.
  void Poll(bool endOfFrame);
  void Run();

  void Call(Task::Handle callee);
  void WaitFor(Wait wait);

 private:
  bool IsWaitDue(bool endOfFrame) const;
  void DropOrphanedCalls();

  OwnerRef _owner;
  Kind _kind;
  Task _root;
  std::vector<Task::Handle> _stack;
  std::optional<Wait> _wait;
  int64_t _waitingSince = 0;
  bool _stopped = false;
};

class Scheduler {
 public:
  Routine Start(const Tracked& owner, Fiber::Kind kind, Task task);
  void StopRoutines(const Tracked& owner);
  void Resume(bool endOfFrame);
  // Frees ended fibers. Never called while one runs, which is what lets a coroutine stop itself.
  void Sweep();
  int Count() const;

 private:
  std::vector<std::shared_ptr<Fiber>> _fibers;
};

}  // namespace engine
