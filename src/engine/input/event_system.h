#pragma once

#include "engine/core/object.h"

namespace engine {

class InputModule;

// Lets an input module on its object turn input into events; without one it adds the standard module.
// Switching it or its object off blocks all pointers, and cancels the presses and drags that are under way.
class EventSystem : public Component {
 public:
  // How many pixels a pointer goes before its press becomes a drag.
  float dragThreshold = 10;
  bool sendNavigationEvents = true;
  Ref<Object> firstSelected;

  // The one switched on last; null when none is on.
  static EventSystem* Current();

  bool IsFocused() const;
  Object* Selected() const { return _selected.Get(); }
  void SetSelected(const Ref<Object>& object);

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  friend class PointerSystem;

  void Tick();
  std::vector<InputModule*> Modules();
  void ChangeModule(InputModule* module);

  Ref<InputModule> _module;
  Ref<Object> _selected;
};

}  // namespace engine
