/*
 * Holds the state of fingers, mouse and keys, and hands it out frame by frame. InputQueue writes
 * mouse and keys into `next`, and Input reads them from `now`. Run copies one to the other in the
 * Results phase, so what is read stays the same until the next copy. Fingers go through a
 * TouchTracker, which moves on in the same step.
 */
#include "engine/input/input.h"

#include <array>

#include "engine/core/service.h"
#include "engine/input/input_queue.h"
#include "engine/input/touch_tracker.h"

namespace engine {
namespace {

// A button has the same key on both sides, so AxisRaw gives 0 for it.
struct NamedKeys {
  std::string_view name;
  Key negative, positive;
};

constexpr NamedKeys kNamedKeys[] = {
    {"Horizontal", Key::Left, Key::Right},
    {"Vertical", Key::Down, Key::Up},
    {"Submit", Key::Submit, Key::Submit},
    {"Cancel", Key::Back, Key::Back},
};

struct Controls {
  // Sized by the last enumerator: Middle is 2, which makes three places. A value added after it
  // needs a new size here, or indexing runs past the end.
  std::array<ButtonState, size_t(MouseButton::Middle) + 1> mouse;
  std::array<ButtonState, size_t(Key::Back) + 1> keys;
  Vec2 mousePosition{};
  Vec2 scroll{};
  bool mousePresent = false;
  bool focused = true;

  template <class Action>
  void ForEachButton(Action action) {
    std::ranges::for_each(mouse, action);
    std::ranges::for_each(keys, action);
  }
};

struct InputState : System {
  TouchTracker fingers;
  Controls now, next;

  void Run(Phase phase) override {
    if (phase != Phase::Results) return;
    fingers.NextFrame();
    // The copy comes before the clearing, or presses and scrolling would be lost. Held buttons,
    // the position and the focus carry over into the next frame.
    now = next;
    next.scroll = {};
    next.ForEachButton([](ButtonState& button) { button = {.held = button.held}; });
  }

  void ApplicationPaused(bool paused) override {
    if (paused) InputQueue::CancelAll();
  }
};

InputState& State() { return Service<InputState>(); }
ButtonState KeyState(Key key) { return State().now.keys[size_t(key)]; }

Controls& UseMouse() {
  // Nothing sets this back, so one mouse event makes the mouse present from then on.
  State().next.mousePresent = true;
  return State().next;
}

void Press(ButtonState& button, bool down) {
  // Only a change counts, so a repeated "down" adds nothing. Down and up between two frames leave
  // held false but both marks true, so a quick tap still shows.
  if (std::exchange(button.held, down) != down) (down ? button.wentDown : button.wentUp) = true;
}

const NamedKeys* FindKeys(std::string_view name) {
  const auto* found = std::ranges::find(kNamedKeys, name, &NamedKeys::name);
  return found == std::end(kNamedKeys) ? nullptr : found;
}

}  // namespace

namespace Input {

const std::vector<Touch>& Touches() { return State().fingers.Touches(); }
bool IsMultiTouchEnabled() { return State().fingers.multiTouch; }
void SetMultiTouchEnabled(bool on) { State().fingers.multiTouch = on; }

bool IsMousePresent() { return State().now.mousePresent; }
Vec2 MousePosition() { return State().now.mousePosition; }
Vec2 MouseScroll() { return State().now.scroll; }
ButtonState Mouse(MouseButton button) { return State().now.mouse[size_t(button)]; }

bool PrimaryPressed() {
  return Mouse(MouseButton::Left).wentDown || std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

float AxisRaw(std::string_view name) {
  const NamedKeys* keys = FindKeys(name);
  // Opposite keys held together give 1 - 1 = 0, as does an unknown name.
  return keys ? float(KeyState(keys->positive).held) - float(KeyState(keys->negative).held) : 0;
}

bool ButtonDown(std::string_view name) {
  const NamedKeys* keys = FindKeys(name);
  return keys && (KeyState(keys->positive).wentDown || KeyState(keys->negative).wentDown);
}

bool BackPressed() { return KeyState(Key::Back).wentDown; }
bool HasFocus() { return State().now.focused; }

}  // namespace Input

namespace InputQueue {

void Touch(int fingerId, TouchPhase phase, Vec2 screenPoint) {
  State().fingers.Feed({fingerId, screenPoint, {}, phase});
}

void MouseMove(Vec2 screenPoint) { UseMouse().mousePosition = screenPoint; }
void MousePress(MouseButton button, bool down) { Press(UseMouse().mouse[size_t(button)], down); }
void Wheel(Vec2 notches) { UseMouse().scroll += notches; }
void KeyPress(Key key, bool down) { Press(State().next.keys[size_t(key)], down); }

void Back() {
  // Both land in the same frame, so BackPressed is true for one frame and the key is never seen as
  // held.
  KeyPress(Key::Back, true);
  KeyPress(Key::Back, false);
}

void Focus(bool focused) {
  State().next.focused = focused;
  if (!focused) CancelAll();
}

void CancelAll() {
  State().fingers.CancelAll();
  // Press ignores buttons that are already up, so only held ones report going up.
  State().next.ForEachButton([](ButtonState& button) { Press(button, false); });
}

}  // namespace InputQueue
}  // namespace engine
