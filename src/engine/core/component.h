#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {

class Object;

// A piece of behaviour on a scene object. Its object is not known in the constructor; use Created.
class Component : public Tracked {
 public:
  // Reads and writes like a bool; a change runs Enabled or Disabled at once.
  class Switch {
   public:
    explicit Switch(Component& component) : _component(component) {}
    Switch(const Switch&) = delete;
    Switch& operator=(bool on);
    Switch& operator=(const Switch& other) { return *this = bool(other); }
    operator bool() const { return _on; }

   private:
    Component& _component;
    bool _on = true;
  };

  Switch enabled{*this};

  Object& GetObject() const { return *_object; }
  bool IsActiveAndEnabled() const { return _running; }
  // The class name without its namespace.
  std::string TypeName() const;
  // Takes effect at the end of the frame.
  void Destroy();

  // A routine runs at once up to its first wait, and stops when the object is deactivated or the component destroyed.
  // On an inactive object it does not start.
  Routine StartRoutine(Task routine);
  void StopAllRoutines();
  // A task also runs on an inactive object, and ends only with the component.
  Routine StartTask(Task task);

  // This component as a T, which may be an interface, or null.
  template <class T>
  T* As();

 protected:
  // Once, when the object is first active, even if the component is disabled.
  virtual void Created() {}
  virtual void Enabled() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // After layout, when the object's UI rectangle has a new size, or its first.
  virtual void Resized() {}
  virtual void Disabled() {}
  // Only if Created has run. Refs to this component and to what dies with it are still good.
  virtual void Destroyed() {}
  virtual void ApplicationPaused(bool /*paused*/) {}
  virtual void ApplicationQuit() {}

 private:
  friend class Engine;
  friend class Object;
  friend class World;

  static size_t NewTypeIndex();
  // Runs the hooks that bring the component in line with its switch and its object.
  void Sync();
  void Finish();

  Object* _object = nullptr;
  size_t _typeIndex = 0;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _finished = false;
  bool _hasRoutines = false;
};

template <class T>
T* Component::As() {
  // Every frame asks thousands of these, and a failing dynamic_cast is slow, so the answer is kept by class.
  enum Answer : char { Unknown, Yes, No };
  static std::vector<Answer> answers;
  if (_typeIndex >= answers.size()) answers.resize(_typeIndex + 1, Unknown);
  Answer& answer = answers[_typeIndex];
  if (answer == Unknown) answer = dynamic_cast<T*>(this) ? Yes : No;
  if (answer == No) return nullptr;
  if constexpr (std::derived_from<T, Component>) {
    return static_cast<T*>(this);
  } else {
    return dynamic_cast<T*>(this);
  }
}

}  // namespace engine
