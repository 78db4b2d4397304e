#pragma once

#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace engine {

// Where an input module reads its input.
class InputSource : public Component {
 public:
  virtual int TouchCount() const { return int(Input::Touches().size()); }
  virtual Touch GetTouch(int index) const { return Input::Touches().at(size_t(index)); }
  virtual bool IsMousePresent() const { return Input::IsMousePresent(); }
  virtual Vec2 MousePosition() const { return Input::MousePosition(); }
  virtual Vec2 MouseScroll() const { return Input::MouseScroll(); }
  virtual ButtonState Mouse(MouseButton button) const { return Input::Mouse(button); }
  virtual float AxisRaw(std::string_view name) const { return Input::AxisRaw(name); }
  virtual bool ButtonDown(std::string_view name) const { return Input::ButtonDown(name); }
};

// Stands beside an event system, which updates all its modules in every frame and lets the active one process input.
class InputModule : public Component {
 public:
  // Read in place of the engine's own input source.
  Ref<InputSource> inputOverride;

  virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual void UpdateModule() {}
  virtual void Process() = 0;

 protected:
  EventSystem& Events() const { return GetObject().Get<EventSystem>(); }
  const InputSource& Source() const { return inputOverride ? *inputOverride : _defaultSource; }

 private:
  InputSource _defaultSource;
};

}  // namespace engine
