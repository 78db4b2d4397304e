#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Base of everything that a Ref can point at, and so of everything that can own a callback, a tween or a task.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

 protected:
  // Makes every Ref read as null, ahead of the destructor.
  void Expire() { *_alive = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullRef();

// A handle that reads as null once its target is destroyed. Dereferencing a null Ref throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U& target) : _target(&target), _alive(static_cast<const Tracked&>(target)._alive) {}
  template <std::derived_from<T> U>
  Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _alive(other._alive) {}

  T* Get() const { return _alive && *_alive ? _target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowNullRef();
    return _target;
  }
  explicit operator bool() const { return Get() != nullptr; }
  // True when it once pointed at something that is now gone; false for a Ref that was never set.
  bool IsExpired() const { return _alive && !*_alive; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !Get(); }

 private:
  template <class U>
  friend class Ref;
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

// Whose lifetime bounds a callback, a tween or a task.
using OwnerRef = Ref<const Tracked>;

}  // namespace engine
