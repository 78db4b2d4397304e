#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace engine {

// A function with an owner: `{*this, &Menu::Close}` or `{*this, [this] { ... }}`. Calling it does nothing once the
// owner is gone, or when it is empty.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Tracked& owner, std::function<void(Args...)> function)
      : _owner(owner), _function(std::move(function)) {}

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner& owner, Method method)
      : _owner(owner), _function([&owner, method](Args... args) { (owner.*method)(std::forward<Args>(args)...); }) {
    static_assert(std::is_void_v<std::invoke_result_t<Method, Owner&, Args...>>,
                  "A handler returns nothing; start a coroutine with StartRoutine or StartTask.");
    std::memcpy(_method.data(), &method, sizeof method);
  }

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may overwrite this very callback, so it runs from a copy.
    const Callback copy = *this;
    try {
      copy._function(std::forward<Args>(args)...);
    } catch (const std::exception& error) {
      ReportException(copy._owner.Get(), error);
    }
  }

  explicit operator bool() const { return _owner && _function; }
  bool IsOwnedBy(const Tracked& owner) const { return _owner == &owner; }
  // Only methods compare equal; two lambdas never do.
  bool operator==(const Callback& other) const {
    return _owner == other._owner && _method == other._method && _method != MethodBytes{};
  }

 private:
  using MethodBytes = std::array<char, sizeof(void (Tracked::*)())>;
  OwnerRef _owner;
  std::function<void(Args...)> _function;
  MethodBytes _method{};
};

// A list of callbacks. Raising it runs over a snapshot, so handlers may add and remove handlers or destroy the event.
// One added meanwhile waits for the next raise; one removed meanwhile is skipped, since its owner has let it go.
template <class... Args>
class Event {
 public:
  using Handler = Callback<Args...>;

  Event() = default;
  // A copy has handlers of its own, which removing from the original leaves alone.
  Event(const Event& other) {
    for (const auto& entry : other._entries) _entries.push_back(std::make_shared<Entry>(entry->handler));
  }
  Event& operator=(const Event& other) {
    if (this != &other) *this = Event(other);
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  void Add(Handler handler) {
    std::erase_if(_entries, [](const auto& old) { return !old->handler; });
    _entries.push_back(std::make_shared<Entry>(std::move(handler)));
  }
  template <class Owner, class Function>
  void Add(Owner& owner, Function function) {
    Add(Handler(owner, std::move(function)));
  }

  // Removes the handler added last with this owner and method.
  void Remove(const Handler& handler) {
    for (size_t i = _entries.size(); i-- > 0;) {
      if (_entries[i]->handler != handler) continue;
      _entries[i]->removed = true;
      return void(_entries.erase(_entries.begin() + ptrdiff_t(i)));
    }
  }
  template <class Owner, class Method>
  void Remove(Owner& owner, Method method) {
    Remove(Handler(owner, method));
  }
  void RemoveAll(const Tracked& owner) {
    Drop([&](const Entry& entry) { return entry.handler.IsOwnedBy(owner); });
  }
  void Clear() {
    Drop([](const Entry&) { return true; });
  }

  void operator()(Args... args) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
    for (const auto& entry : snapshot) {
      if (!entry->removed) entry->handler(args...);
    }
  }

 private:
  // Shared with the snapshots of running raises.
  struct Entry {
    explicit Entry(Handler handler) : handler(std::move(handler)) {}
    Handler handler;
    bool removed = false;
  };

  template <class Test>
  void Drop(Test test) {
    std::erase_if(_entries, [&](const std::shared_ptr<Entry>& entry) {
      if (!test(*entry)) return false;
      entry->removed = true;
      return true;
    });
  }

  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
