/*
 * Carries out the steps that change which objects a pointer is dragging, hovering over or
 * pressing. Each function updates the PointerEvent record and sends the matching events.
 */
#include "engine/input/dispatch.h"

namespace engine {

// The search starts at the parent, so `from` cannot find itself. ProcessDrag reads pointerDrag
// again after begin-drag, so the same frame's OnDrag already goes to the new target.
bool HandDragToParent(const Object& from, PointerEvent& event) {
  Object* outer = FindHandler<IDragHandler>(from.Parent());
  if (!outer) return false;
  event.pointerDrag = outer;
  Send(outer, &IPotentialDragHandler::OnInitializePotentialDrag, event);
  Send(outer, &IBeginDragHandler::OnBeginDrag, event);
  return true;
}

// Only the difference between the two parent chains gets events: going from button A to button B
// in one panel exits A and enters B, and the panel hears nothing.
void HandlePointerExitAndEnter(PointerEvent& pointer, const Ref<Object>& target) {
  if (target && target == pointer.pointerEnter) return;
  std::vector<Ref<Object>> now;
  for (Object* object = target.Get(); object; object = object->Parent()) now.emplace_back(object);
  const std::vector<Ref<Object>> before = std::exchange(pointer.hovered, now);

  for (const Ref<Object>& object : before) {
    if (std::ranges::count(now, object) == 0) Send(object, &IPointerExitHandler::OnPointerExit, pointer);
  }
  pointer.pointerEnter = target;
  for (const Ref<Object>& object : now) {
    if (std::ranges::count(before, object) == 0) Send(object, &IPointerEnterHandler::OnPointerEnter, pointer);
  }
}

void CancelPointer(PointerEvent& pointer) {
  // Only a drag that has begun gets an end-drag.
  if (pointer.dragging) Send(pointer.pointerDrag, &IEndDragHandler::OnEndDrag, pointer);
  pointer.dragging = false;
  Send(pointer.pointerPress, &IPointerUpHandler::OnPointerUp, pointer);
  Send(pointer.pointerPress, &IDeselectHandler::OnDeselect, pointer);
  pointer.pointerPress = pointer.rawPointerPress = pointer.pointerDrag = nullptr;
  HandlePointerExitAndEnter(pointer, nullptr);
}

}  // namespace engine
