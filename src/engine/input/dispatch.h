#pragma once

#include "engine/core/handlers.h"
#include "engine/input/events.h"

namespace engine {

// The nearest object at or above `start` that would receive this kind of event, or null.
template <class Handler>
Object* FindHandler(const Ref<Object>& start) {
  const auto handles = [](const auto& c) { return c->IsActiveAndEnabled() && c->template As<Handler>(); };
  Object* object = start.Get();
  while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
  return object;
}

// Calls a handler method on the components of one object, which may be null:
//   Send(target, &IDropHandler::OnDrop, event);
template <class Handler, class... Params, class... Args>
void Send(const Ref<Object>& target, void (Handler::*method)(Params...), Args&... event) {
  if (target) ForEachHandler<Handler>(*target, [&](Handler& handler) { (handler.*method)(event...); });
}

// Sends to the nearest object at or above `start` that has such a handler, and returns it.
template <class Handler, class Event>
Object* SendUp(const Ref<Object>& start, void (Handler::*method)(Event&), std::type_identity_t<Event>& event) {
  Object* target = FindHandler<Handler>(start);
  Send(target, method, event);
  return target;
}

// For OnBeginDrag: leaves the whole drag to the next drag handler above `from`. False if there is none.
bool HandDragToParent(const Object& from, PointerEvent& event);

// Makes `target`, which may be null, the entered object: exits what is no longer under the pointer and enters the rest.
void HandlePointerExitAndEnter(PointerEvent& pointer, const Ref<Object>& target);

// Ends a press and its drag without a click or a drop: end-drag, pointer-up, deselect and pointer-exit.
void CancelPointer(PointerEvent& pointer);

}  // namespace engine
