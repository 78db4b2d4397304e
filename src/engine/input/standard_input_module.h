#pragma once

#include <string>

#include "engine/input/pointer_input_module.h"

namespace engine {

// Gives every finger a pointer of its own, falls back on the mouse, and sends keys to the selected object.
// A module that treats fingers otherwise overrides ProcessTouchEvents.
class StandardInputModule : public PointerInputModule {
 public:
  std::string& horizontalAxis() { return m_HorizontalAxis; }
  std::string& verticalAxis() { return m_VerticalAxis; }
  std::string& submitButton() { return m_SubmitButton; }
  std::string& cancelButton() { return m_CancelButton; }
  float& inputActionsPerSecond() { return m_InputActionsPerSecond; }
  float& repeatDelay() { return m_RepeatDelay; }
  bool& forceModuleActive() { return m_ForceModuleActive; }
  // What was under the mouse when it was last looked at.
  Object* FocusedObject() const { return _focusedObject.Get(); }

  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void UpdateModule() override;
  void Process() override;

 protected:
  // False when there is no finger, which gives the mouse its turn.
  virtual bool ProcessTouchEvents();
  // All that one finger does in this frame. A finger that came down while the module was not running is left alone.
  void ProcessTouch(const Touch& touch);
  void ProcessTouchPress(PointerEvent& pointer, bool pressed, bool released);
  void ProcessMouseEvent();
  void ProcessMousePress(const PointerChange& change);

  // Each tells whether the receiver used the event.
  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();

 private:
  bool ShouldIgnoreEventsOnNoFocus() const { return true; }
  bool IsDeaf() const { return !Events().IsFocused() && ShouldIgnoreEventsOnNoFocus(); }
  // A handler may switch the event system off in the middle of a frame.
  bool IsInCharge() const { return IsActiveAndEnabled() && EventSystem::Current() == &Events(); }
  void ReleaseMouse(PointerEvent& pointer, const Ref<Object>& currentOverGo);
  Vec2 GetRawMoveVector() const;

  double m_PrevActionTime = 0;
  Vec2 m_LastMoveVector{};
  int m_ConsecutiveMoveCount = 0;
  Vec2 m_LastMousePosition{};
  Vec2 m_MousePosition{};
  Ref<Object> _focusedObject;
  // The pointer pressed or released last.
  Ref<PointerEvent> m_InputPointerEvent;

  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10;
  float m_RepeatDelay = 0.5f;
  bool m_ForceModuleActive = false;
};

}  // namespace engine
