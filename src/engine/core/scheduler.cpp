#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace engine {

Fiber::Fiber(const Tracked& owner, Kind kind, Task task) : _owner(owner), _kind(kind), _root(std::move(task)) {
  if (!_root.await_ready()) Call(_root._handle);
}

void Fiber::Call(Task::Handle callee) {
  callee.promise().fiber = this;
  _stack.push_back(callee);
}

void Fiber::WaitFor(Wait wait) {
  _wait = std::move(wait);
  _waitingSince = Time::Frame();
}

void Fiber::Poll(bool endOfFrame) {
  if (IsOver() || !IsWaitDue(endOfFrame)) return;
  DropOrphanedCalls();
  try {
    if (_wait && !_wait->isOver()) return;
  } catch (const std::exception& error) {
    ReportException(_owner.Get(), error);
    return Stop();
  }
  _wait.reset();
  Run();
}

bool Fiber::IsWaitDue(bool endOfFrame) const {
  if (_wait->firstTest == Wait::FirstTest::EndOfFrame) return endOfFrame;
  return !endOfFrame && Time::Frame() > _waitingSince;
}

void Fiber::Run() {
  DropOrphanedCalls();
  while (!IsOver() && !_wait) {
    const Task::Handle innermost = _stack.back();
    innermost.resume();
    if (innermost.done()) _stack.pop_back();
    DropOrphanedCalls();
  }
  if (_stack.empty()) Guard(_owner.Get(), [this] { _root.await_resume(); });
}

// A method whose object has died cannot go on, and neither can what it awaits. Its caller can.
void Fiber::DropOrphanedCalls() {
  const auto orphan = std::ranges::find_if(_stack, [](Task::Handle call) { return call.promise().self.IsExpired(); });
  if (orphan == _stack.end()) return;
  _stack.erase(orphan, _stack.end());
  _wait.reset();
}

Routine Scheduler::Start(const Tracked& owner, Fiber::Kind kind, Task task) {
  const auto fiber = std::make_shared<Fiber>(owner, kind, std::move(task));
  _fibers.push_back(fiber);
  fiber->Run();
  return Routine(fiber);
}

void Scheduler::StopRoutines(const Tracked& owner) {
  for (const auto& fiber : _fibers) {
    if (fiber->IsRoutineOf(owner)) fiber->Stop();
  }
}

void Scheduler::Resume(bool endOfFrame) {
  // By index: a resumed coroutine may start others.
  for (size_t i = 0, count = _fibers.size(); i < count; ++i) _fibers[i]->Poll(endOfFrame);
}

void Scheduler::Sweep() {
  // The destructors of a coroutine's locals may call back in here, so they run once the list is whole again.
  std::vector<std::shared_ptr<Fiber>> ended;
  std::erase_if(_fibers, [&](const auto& fiber) { return fiber->IsOver() && (ended.push_back(fiber), true); });
}

int Scheduler::Count() const {
  return int(std::ranges::count_if(_fibers, [](const auto& fiber) { return !fiber->IsOver(); }));
}

}  // namespace engine
