#pragma once

#include "engine/core/object.h"
#include "engine/input/input.h"

namespace engine {

struct BaseEvent {
  // A receiver sets it to keep the later navigation events of the frame from being sent.
  bool used = false;
};

enum class MoveDirection { None, Left, Up, Right, Down };

struct AxisEvent : BaseEvent {
  Vec2 moveVector{};
  MoveDirection moveDirection = MoveDirection::None;
};

// The record of one finger or mouse button, which is also what its events carry. Positions are screen points.
struct PointerEvent : BaseEvent, Tracked {
  // The finger id; negative for the mouse.
  int pointerId = 0;
  MouseButton button = MouseButton::Left;
  Vec2 position{};
  Vec2 delta{};
  Vec2 pressPosition{};
  Vec2 scrollDelta{};

  // The topmost object under the pointer, now and at the press.
  Ref<Object> currentRaycast;
  Ref<Object> pressRaycast;
  // The object entered last, and that object with all above it.
  Ref<Object> pointerEnter;
  std::vector<Ref<Object>> hovered;
  // The object that took the press, the one that was hit by it, and the one that took the press before.
  Ref<Object> pointerPress;
  Ref<Object> rawPointerPress;
  Ref<Object> lastPress;
  Ref<Object> pointerClick;
  // A handler cancels the drag by clearing this.
  Ref<Object> pointerDrag;

  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;

  // The axis along which the pointer has gone further since the press.
  Axis DragAxis() const {
    const Vec2 way = abs(position - pressPosition);
    return way.x > way.y ? kHorizontal : kVertical;
  }
};

// A component receives an event by deriving from its interface, while it is active and enabled.
// clang-format off
struct IEventHandler { virtual ~IEventHandler() = default; };

struct IPointerEnterHandler : IEventHandler { virtual void OnPointerEnter(PointerEvent& event) = 0; };
struct IPointerExitHandler : IEventHandler { virtual void OnPointerExit(PointerEvent& event) = 0; };
struct IPointerDownHandler : IEventHandler { virtual void OnPointerDown(PointerEvent& event) = 0; };
// Goes to the object that took the press, so it needs a down or a click handler beside it.
struct IPointerUpHandler : IEventHandler { virtual void OnPointerUp(PointerEvent& event) = 0; };
struct IPointerClickHandler : IEventHandler { virtual void OnPointerClick(PointerEvent& event) = 0; };
struct IScrollHandler : IEventHandler { virtual void OnScroll(PointerEvent& event) = 0; };

// The nearest IDragHandler above the pressed object is the drag target; the three after it go to that object.
struct IDragHandler : IEventHandler { virtual void OnDrag(PointerEvent& event) = 0; };
struct IPotentialDragHandler : IEventHandler { virtual void OnInitializePotentialDrag(PointerEvent& event) = 0; };
struct IBeginDragHandler : IEventHandler { virtual void OnBeginDrag(PointerEvent& event) = 0; };
struct IEndDragHandler : IEventHandler { virtual void OnEndDrag(PointerEvent& event) = 0; };
struct IDropHandler : IEventHandler { virtual void OnDrop(PointerEvent& event) = 0; };

struct ISelectHandler : IEventHandler { virtual void OnSelect(BaseEvent& event) = 0; };
struct IDeselectHandler : IEventHandler { virtual void OnDeselect(BaseEvent& event) = 0; };
struct IUpdateSelectedHandler : IEventHandler { virtual void OnUpdateSelected(BaseEvent& event) = 0; };
struct IMoveHandler : IEventHandler { virtual void OnMove(AxisEvent& event) = 0; };
struct ISubmitHandler : IEventHandler { virtual void OnSubmit(BaseEvent& event) = 0; };
struct ICancelHandler : IEventHandler { virtual void OnCancel(BaseEvent& event) = 0; };

// A press on a collider of the same object, whatever covers it and whether or not the event system is switched on.
struct IColliderPressHandler : IEventHandler { virtual void OnColliderPressed() = 0; };
// clang-format on

}  // namespace engine
