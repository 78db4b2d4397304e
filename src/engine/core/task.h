#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Fiber;
class Object;

// A coroutine. It does nothing until it is awaited by another or started with StartRoutine or StartTask.
// Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    promise_type() = default;
    // A method of a component remembers its `this`: when that dies, the method ends and whoever awaits it goes on.
    template <std::derived_from<Tracked> Self, class... Args>
    explicit promise_type(Self& object, Args&&...) : self(object) {}

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    OwnerRef self;
    Fiber* fiber = nullptr;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  // A task that is already complete.
  Task() = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept;
  ~Task();

  bool await_ready() const { return !_handle || _handle.done(); }
  void await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend class Fiber;
  explicit Task(Handle handle) : _handle(handle) {}
  Handle _handle;
};

// What a coroutine waits for. The condition is tested once a frame, from the next frame on.
struct [[nodiscard]] Wait {
  enum class FirstTest { AtOnce, NextFrame, EndOfFrame };

  std::function<bool()> isOver;
  FirstTest firstTest = FirstTest::AtOnce;

  bool await_ready() const { return firstTest == FirstTest::AtOnce && isOver(); }
  void await_suspend(Task::Handle caller) const;
  void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
// Game time. Even 0 seconds last until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Goes on at once when the condition already holds.
Wait Until(std::function<bool()> condition);

// A started coroutine. Dropping the handle lets it run on; awaiting it goes on once it has ended or was stopped.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

  bool IsRunning() const;
  // From inside itself, the coroutine runs on to its next wait and ends there.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<Fiber> _fiber;
};

Wait WhenAll(std::vector<Routine> routines);

// Runs the task at once up to its first wait. It ends with its owner. Components have shorter forms of this.
Routine StartTask(const Tracked& owner, Task task);

}  // namespace engine
