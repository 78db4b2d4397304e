#pragma once

#include <map>
#include <memory>

#include "engine/input/events.h"
#include "engine/input/input_module.h"

namespace engine {

// A pointer's record, brought up to date, and what happened to the pointer in this frame.
struct PointerChange {
  PointerEvent& pointer;
  bool pressed = false;
  bool released = false;
};

// Keeps one record per pointer, and sends the events of pressing, moving, dragging and releasing it.
class PointerInputModule : public InputModule {
 public:
  static constexpr int kMouseLeftId = -1;

  void DeactivateModule() override;

 protected:
  void Disabled() override { AbandonPointers(); }

  bool HasPointerData(int pointerId) const { return _pointers.contains(pointerId); }
  // Makes the record if there is none.
  PointerChange GetTouchPointerEventData(const Touch& touch);
  PointerChange GetMousePointerEventData(MouseButton button);
  void RemovePointerData(const PointerEvent& pointer);
  // Forgets all pointers; their presses and drags end without a click or a drop.
  void AbandonPointers();

  void Press(PointerEvent& pointer);
  void ProcessMove(PointerEvent& pointer);
  void ProcessDrag(PointerEvent& pointer);
  void Release(PointerEvent& pointer, const Ref<Object>& over);

 private:
  PointerEvent& Track(int pointerId, Vec2 position, bool restart);
  bool IsPastDragThreshold(const PointerEvent& pointer) const;

  std::map<int, std::unique_ptr<PointerEvent>> _pointers;
  // Carries a finger's taps from one record to the next, so that they can be counted.
  struct {
    Ref<Object> target;
    double time = 0;
    int count = 0;
  } _lastPress;
};

}  // namespace engine
