/*
 * Turns the touches, mouse, axes and buttons of a frame into events for the objects on screen and
 * for the selected object. UpdateModule records the mouse position, or lets go of the pointers
 * once input is ignored for lack of focus. Process first sends the update event, then handles
 * touches or else the mouse, and last sends move, submit and cancel. Handlers run in between and
 * may switch the event system off, so the pointer loops ask IsInCharge again on each turn.
 */
#include "engine/input/standard_input_module.h"

#include "engine/core/time.h"
#include "engine/input/dispatch.h"

namespace engine {
namespace {

constexpr float kMoveDeadZone = 0.6f;

MoveDirection DirectionOf(Vec2 move) {
  // The dead zone is round and a tie goes to the vertical: (0.5, 0.3) has length 0.58 and gives
  // None, while (0.5, -0.5) has length 0.71 and gives Down.
  if (length(move) < kMoveDeadZone) return MoveDirection::None;
  if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

bool StandardInputModule::ShouldActivateModule() {
  if (!PointerInputModule::ShouldActivateModule()) return false;
  const InputSource& input = Source();
  return m_ForceModuleActive || input.ButtonDown(m_SubmitButton) || input.ButtonDown(m_CancelButton) ||
         GetRawMoveVector() != Vec2() || m_MousePosition != m_LastMousePosition ||
         input.Mouse(MouseButton::Left).wentDown || input.TouchCount() > 0;
}

void StandardInputModule::ActivateModule() {
  if (IsDeaf()) return;
  // Both positions start out equal, so that the place where the mouse already was does not count
  // as movement.
  m_MousePosition = m_LastMousePosition = Source().MousePosition();
  if (!Events().Selected()) Events().SetSelected(Events().firstSelected);
}

void StandardInputModule::UpdateModule() {
  if (!IsDeaf()) {
    // The old position moves to m_LastMousePosition and the fresh one takes its place;
    // ShouldActivateModule compares the two.
    m_LastMousePosition = std::exchange(m_MousePosition, Source().MousePosition());
    return;
  }
  // A drag in progress is ended properly, over the object last found under the pointer, before the
  // reference to it is dropped.
  if (PointerEvent* last = m_InputPointerEvent.Get(); last && last->pointerDrag && last->dragging) {
    ReleaseMouse(*last, last->currentRaycast);
  }
  m_InputPointerEvent = nullptr;
  // The other pointers will lift unseen.
  AbandonPointers();
}

void StandardInputModule::Process() {
  if (IsDeaf()) return;
  const bool used = SendUpdateEventToSelectedObject();
  if (!ProcessTouchEvents() && Source().IsMousePresent()) ProcessMouseEvent();
  // A used update event holds back move, submit and cancel; a used move event holds back submit
  // and cancel for this frame.
  if (Events().sendNavigationEvents && !used && !SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
}

bool StandardInputModule::ProcessTouchEvents() {
  for (int i = 0; i < Source().TouchCount(); ++i) ProcessTouch(Source().GetTouch(i));
  return Source().TouchCount() > 0;
}

void StandardInputModule::ProcessTouch(const Touch& touch) {
  // Without pointer data, a touch that is already under way never had its press handled here, so
  // only Began may start one.
  if (!IsInCharge() || (touch.phase != TouchPhase::Began && !HasPointerData(touch.fingerId))) return;
  const auto [pointer, pressed, released] = GetTouchPointerEventData(touch);
  ProcessTouchPress(pointer, pressed, released);
  // The data goes only after the release has been sent, and a lifted finger neither moves nor
  // drags any more.
  if (released) return RemovePointerData(pointer);
  ProcessMove(pointer);
  ProcessDrag(pointer);
}

void StandardInputModule::ProcessTouchPress(PointerEvent& pointer, bool pressed, bool released) {
  if (pressed) {
    // The move comes first, so that the object under the finger is entered before it is pressed.
    ProcessMove(pointer);
    Press(pointer);
  }
  if (released) {
    Release(pointer, pointer.currentRaycast);
    // A lifted finger hovers over nothing, unlike the mouse, which ReleaseMouse lets enter what
    // lies beneath it.
    HandlePointerExitAndEnter(pointer, nullptr);
  }
  if (pressed || released) m_InputPointerEvent = pointer;
}

void StandardInputModule::ProcessMouseEvent() {
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if (!IsInCharge()) return;
    const PointerChange change = GetMousePointerEventData(button);
    PointerEvent& pointer = change.pointer;
    // The buttons share one mouse, so hover, scrolling and the focused object are handled once,
    // with the left button.
    const bool isLeft = button == MouseButton::Left;
    if (isLeft) _focusedObject = pointer.currentRaycast;
    ProcessMousePress(change);
    if (isLeft) ProcessMove(pointer);
    ProcessDrag(pointer);
    if (isLeft && pointer.scrollDelta != Vec2()) SendUp(pointer.currentRaycast, &IScrollHandler::OnScroll, pointer);
  }
}

void StandardInputModule::ProcessMousePress(const PointerChange& change) {
  if (change.pressed) {
    Press(change.pointer);
    m_InputPointerEvent = change.pointer;
  }
  if (change.released) ReleaseMouse(change.pointer, change.pointer.currentRaycast);
}

void StandardInputModule::ReleaseMouse(PointerEvent& pointer, const Ref<Object>& currentOverGo) {
  Release(pointer, currentOverGo);
  // After a drag the mouse may be over another object than the one it entered. Leaving everything
  // first and then entering anew brings the hover state up to date.
  if (currentOverGo != pointer.pointerEnter) {
    HandlePointerExitAndEnter(pointer, nullptr);
    HandlePointerExitAndEnter(pointer, currentOverGo);
  }
  m_InputPointerEvent = pointer;
}

Vec2 StandardInputModule::GetRawMoveVector() const {
  const auto read = [this](const std::string& axis) {
    const float value = Source().AxisRaw(axis);
    // In the frame when a key goes down, the axis may have barely moved. Taking its sign makes
    // 0.05 count as 1, which clears the dead zone at once.
    return Source().ButtonDown(axis) ? glm::sign(value) : value;
  };
  return {read(m_HorizontalAxis), read(m_VerticalAxis)};
}

bool StandardInputModule::SendUpdateEventToSelectedObject() {
  BaseEvent event;
  Send(Events().Selected(), &IUpdateSelectedHandler::OnUpdateSelected, event);
  return event.used;
}

bool StandardInputModule::SendMoveEventToSelectedObject() {
  AxisEvent event;
  event.moveVector = GetRawMoveVector();
  event.moveDirection = DirectionOf(event.moveVector);
  if (event.moveDirection == MoveDirection::None) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  // Similar means less than 90 degrees from the last move sent. With the default settings, a held
  // direction is sent at once, again after 0.5 s, and then every 0.1 s at most. A turn of 90
  // degrees or more starts the count at 1 again and waits only 0.1 s.
  const bool similar = dot(event.moveVector, m_LastMoveVector) > 0;
  const float wait = similar && m_ConsecutiveMoveCount == 1 ? m_RepeatDelay : 1 / m_InputActionsPerSecond;
  if (Time::RealNow() <= m_PrevActionTime + wait) return false;

  Send(Events().Selected(), &IMoveHandler::OnMove, event);
  m_ConsecutiveMoveCount = similar ? m_ConsecutiveMoveCount + 1 : 1;
  m_PrevActionTime = Time::RealNow();
  m_LastMoveVector = event.moveVector;
  return event.used;
}

bool StandardInputModule::SendSubmitEventToSelectedObject() {
  BaseEvent event;
  // Both buttons may go down in one frame. They share the event, so the result is true if either
  // receiver used it.
  if (Source().ButtonDown(m_SubmitButton)) Send(Events().Selected(), &ISubmitHandler::OnSubmit, event);
  if (Source().ButtonDown(m_CancelButton)) Send(Events().Selected(), &ICancelHandler::OnCancel, event);
  return event.used;
}

}  // namespace engine
