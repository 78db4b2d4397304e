/*
 * Connects co_await with the fiber that runs the coroutine. Awaiting a Task pushes its handle on
 * the caller's fiber, and awaiting a Wait stores the condition there; control then returns to
 * Fiber::Run, which resumes whatever is innermost. A Routine sees its fiber through a weak
 * pointer, so a freed fiber counts as ended.
 */
#include "engine/core/task.h"

#include <algorithm>

#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Keeps a wait of a whole number of frames from gaining one through rounding.
constexpr double kTimeSlack = 1e-4;

// The end is fixed when the wait is made: 0.5 seconds asked for at 2 end at 2.4999.
Wait OnClock(double (*now)(), float seconds) {
  return {[now, end = now() + seconds - kTimeSlack] { return now() >= end; }, Wait::FirstTest::NextFrame};
}

}  // namespace

// The coroutine held before is destroyed with the other task.
Task& Task::operator=(Task&& other) noexcept {
  std::swap(_handle, other._handle);
  return *this;
}

Task::~Task() {
  if (_handle) _handle.destroy();
}

void Task::await_suspend(Handle caller) const { caller.promise().fiber->Call(_handle); }

// Passes an exception of the awaited task on to its caller.
void Task::await_resume() const {
  if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void Wait::await_suspend(Task::Handle caller) const { caller.promise().fiber->WaitFor(*this); }

Wait NextFrame() {
  return {[] { return true; }, Wait::FirstTest::NextFrame};
}

Wait EndOfFrame() {
  return {[] { return true; }, Wait::FirstTest::EndOfFrame};
}

Wait Seconds(float seconds) { return OnClock(Time::Now, seconds); }
Wait RealSeconds(float seconds) { return OnClock(Time::RealNow, seconds); }
Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

bool Routine::IsRunning() const {
  const auto fiber = _fiber.lock();
  return fiber && !fiber->IsOver();
}

void Routine::Stop() const {
  if (const auto fiber = _fiber.lock()) fiber->Stop();
}

Wait Routine::operator co_await() const {
  return Until([routine = *this] { return !routine.IsRunning(); });
}

Wait WhenAll(std::vector<Routine> routines) {
  // An empty list is over at once.
  return Until([routines = std::move(routines)] { return std::ranges::none_of(routines, &Routine::IsRunning); });
}

Routine StartTask(const Tracked& owner, Task task) {
  return Service<Scheduler>().Start(owner, Fiber::Kind::Task, std::move(task));
}

}  // namespace engine
