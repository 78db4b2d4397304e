#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

// The moments of a frame at which the engine's modules do their work, in order.
enum class Phase { Results, Contacts, Input, Tweens, BeforeLayout, Layout, EndOfFrame };

// A service that takes part in the frame. Like any Tracked it can own callbacks and tasks: they last the whole run.
class System : public Tracked {
 public:
  virtual void Run(Phase /*phase*/) {}
  virtual void ApplicationPaused(bool /*paused*/) {}
};

namespace detail {
void AdoptService(std::function<void()> destroy, System* system);
void ForEachSystem(const std::function<void(System&)>& action);
void ResetAtShutdown(std::function<void()> reset);
// Destroys the services, the youngest first, and resets every RunScoped value.
void EndRun();
}  // namespace detail

// The one T of this run of the engine: made on first use and destroyed at shutdown, after every scene object.
// Main thread only.
template <class T>
T& Service() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    System* system = nullptr;
    if constexpr (std::derived_from<T, System>) system = instance;
    const auto destroy = [] {
      delete instance;
      instance = nullptr;
    };
    detail::AdoptService(destroy, system);
  }
  return *instance;
}

// A static variable that returns to its first value when the engine shuts down, so that one process can start the app
// twice. For statics only. A static Ref needs none: it reads as null by then.
template <class T>
class RunScoped {
 public:
  RunScoped(T initial = {}) : _value(initial) {
    detail::ResetAtShutdown([this, initial] { _value = initial; });
  }
  RunScoped(const RunScoped&) = delete;

  RunScoped& operator=(T value) {
    _value = std::move(value);
    return *this;
  }
  operator const T&() const { return _value; }
  T& operator*() { return _value; }
  T* operator->() { return &_value; }

 private:
  T _value;
};

}  // namespace engine
