/*
 * Turns touches and mouse buttons into pointer events, with one record per pointer id. The two
 * GetPointerEventData methods bring a record and its raycast up to date and tell whether it was
 * pressed or released. Press then picks the targets, which ProcessMove, ProcessDrag and Release
 * work on. Records left over when the module stops go to PointerSystem.
 */
#include "engine/input/pointer_input_module.h"

#include "engine/core/time.h"
#include "engine/input/dispatch.h"
#include "engine/input/pointer_system.h"
#include "engine/input/raycasters.h"

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

bool IsMoving(const PointerEvent& pointer) { return pointer.delta != Vec2(); }

}  // namespace

void PointerInputModule::DeactivateModule() {
  AbandonPointers();
  Events().SetSelected(nullptr);
}

void PointerInputModule::AbandonPointers() {
  // No events are sent here. PointerSystem takes over the records and cancels them in its own Run.
  for (auto& [id, pointer] : std::exchange(_pointers, {})) Service<PointerSystem>().Abandon(std::move(pointer));
}

// The id is copied because erase takes its key by reference, and the original lies in the record
// being destroyed. The caller's reference is dead afterwards.
void PointerInputModule::RemovePointerData(const PointerEvent& pointer) { _pointers.erase(int(pointer.pointerId)); }

PointerEvent& PointerInputModule::Track(int pointerId, Vec2 position, bool restart) {
  // The records are held by pointer, so a PointerChange stays valid while others are added.
  std::unique_ptr<PointerEvent>& pointer = _pointers[pointerId];
  if (!pointer) pointer = std::make_unique<PointerEvent>();
  pointer->used = false;
  pointer->pointerId = pointerId;
  // On a restart the old position belongs to an earlier touch or to none, and would give a false
  // jump.
  pointer->delta = restart ? Vec2() : position - pointer->position;
  pointer->position = position;
  return *pointer;
}

PointerChange PointerInputModule::GetTouchPointerEventData(const Touch& touch) {
  // A finger without a record counts as pressed in any phase, for instance one that stayed down
  // while the pointers were abandoned.
  const bool pressed = touch.phase == TouchPhase::Began || !HasPointerData(touch.fingerId);
  PointerEvent& pointer = Track(touch.fingerId, touch.position, pressed);
  if (touch.phase == TouchPhase::Canceled) {
    // With nothing under it, a release over this raycast finds no object to click or drop on.
    pointer.currentRaycast = nullptr;
  } else if (pressed || touch.phase != TouchPhase::Stationary) {
    pointer.currentRaycast = PressMap().At(pointer.position);
  }
  return {pointer, pressed, touch.IsLifted()};
}

PointerChange PointerInputModule::GetMousePointerEventData(MouseButton button) {
  // Left is -1, right -2 and middle -3, apart from the finger ids.
  const int id = kMouseLeftId - int(button);
  const bool isNew = !HasPointerData(id);
  const ButtonState state = Source().Mouse(button);
  PointerEvent& pointer = Track(id, Source().MousePosition(), isNew);
  pointer.button = button;
  pointer.scrollDelta = Source().MouseScroll();

  // Only the left button's pointer hovers and scrolls.
  const bool stirs = isNew || IsMoving(pointer) || pointer.scrollDelta != Vec2();
  if (state.wentDown || state.wentUp || (stirs && (state.held || button == MouseButton::Left))) {
    pointer.currentRaycast = PressMap().At(pointer.position);
  }
  return {pointer, state.wentDown, state.wentUp};
}

void PointerInputModule::Press(PointerEvent& pointer) {
  const Ref<Object> over = pointer.currentRaycast;
  pointer.eligibleForClick = pointer.useDragThreshold = true;
  pointer.dragging = false;
  pointer.delta = {};
  pointer.pressPosition = pointer.position;
  pointer.pressRaycast = pointer.rawPointerPress = over;
  // A press outside the selected object drops the selection. This comes before pointer-down, so a
  // handler can select its object there.
  if (FindHandler<ISelectHandler>(over) != Events().Selected()) Events().SetSelected(nullptr);

  // The targets are set before pointer-down, whose handler may refuse the drag.
  pointer.pointerClick = FindHandler<IPointerClickHandler>(over);
  pointer.pointerDrag = FindHandler<IDragHandler>(over);
  pointer.pointerPress = FindHandler<IPointerDownHandler>(over);
  // An object that only handles clicks still takes the press, and so gets the pointer-up.
  if (!pointer.pointerPress) pointer.pointerPress = pointer.pointerClick;

  // Each press is timed from the one before: presses on one target at 1.0, 1.2 and 1.6 seconds
  // count 1, 2 and 1, as the last gap is over 0.3.
  const bool repeats =
      pointer.pointerPress == _lastPress.target && Time::RealNow() - _lastPress.time < kDoubleClickSeconds;
  pointer.lastPress = _lastPress.target;
  pointer.clickCount = repeats ? _lastPress.count + 1 : 1;
  pointer.clickTime = Time::RealNow();
  _lastPress = {pointer.pointerPress, pointer.clickTime, pointer.clickCount};

  Send(pointer.pointerPress, &IPointerDownHandler::OnPointerDown, pointer);
  Send(pointer.pointerDrag, &IPotentialDragHandler::OnInitializePotentialDrag, pointer);
}

void PointerInputModule::ProcessMove(PointerEvent& pointer) {
  HandlePointerExitAndEnter(pointer, pointer.currentRaycast);
}

bool PointerInputModule::IsPastDragThreshold(const PointerEvent& pointer) const {
  // Reaching the threshold is enough: at 10, a move by (6, 8) begins the drag.
  return !pointer.useDragThreshold || distance(pointer.position, pointer.pressPosition) >= Events().dragThreshold;
}

void PointerInputModule::ProcessDrag(PointerEvent& pointer) {
  if (!IsMoving(pointer) || !pointer.pointerDrag) return;
  if (!pointer.dragging && IsPastDragThreshold(pointer)) {
    Send(pointer.pointerDrag, &IBeginDragHandler::OnBeginDrag, pointer);
    // Set after the event, so OnBeginDrag still sees dragging as false.
    pointer.dragging = true;
  }
  // The begin handler may have cleared or replaced the target, so it is checked again.
  if (!pointer.dragging || !pointer.pointerDrag) return;
  // A button inside something that is dragged lets go, and is not clicked.
  if (pointer.pointerPress != pointer.pointerDrag) {
    Send(pointer.pointerPress, &IPointerUpHandler::OnPointerUp, pointer);
    pointer.eligibleForClick = false;
    pointer.pointerPress = pointer.rawPointerPress = nullptr;
  }
  Send(pointer.pointerDrag, &IDragHandler::OnDrag, pointer);
}

// The order is pointer-up, click, drop, end-drag. The targets are cleared only after their events,
// so a drop handler can still read pointerDrag to learn what was dropped.
void PointerInputModule::Release(PointerEvent& pointer, const Ref<Object>& over) {
  Send(pointer.pointerPress, &IPointerUpHandler::OnPointerUp, pointer);
  // The click needs the same handler under the pointer as at the press. An object that takes both
  // press and drag stays eligible even after being dragged.
  if (pointer.eligibleForClick && pointer.pointerClick == FindHandler<IPointerClickHandler>(over)) {
    Send(pointer.pointerClick, &IPointerClickHandler::OnPointerClick, pointer);
  }
  if (pointer.dragging && pointer.pointerDrag) SendUp(over, &IDropHandler::OnDrop, pointer);
  pointer.eligibleForClick = false;
  pointer.pointerPress = pointer.pointerClick = pointer.rawPointerPress = nullptr;

  if (pointer.dragging) Send(pointer.pointerDrag, &IEndDragHandler::OnEndDrag, pointer);
  pointer.dragging = false;
  pointer.pointerDrag = nullptr;
}

}  // namespace engine
