#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Left, Right, Middle };
enum class Key { Left, Right, Up, Down, Submit, Back };

// One finger in one frame. Positions are screen points.
struct Touch {
  int fingerId = 0;
  Vec2 position{};
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

struct ButtonState {
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
};

// What the player does in this frame.
namespace Input {

// In the order in which the fingers came down. A finger is listed up to and including the frame in which it lifts.
const std::vector<Touch>& Touches();
// When off, a finger that comes down beside another is ignored until it lifts. On at first.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool on);

// True once a mouse has been used.
bool IsMousePresent();
Vec2 MousePosition();
// In notches of the wheel; y is positive away from the user, x to the right.
Vec2 MouseScroll();
ButtonState Mouse(MouseButton button);

// The primary pointer is any finger or the left mouse button.
bool PrimaryPressed();

// The axes are "Horizontal" and "Vertical", and give -1, 0 or 1. The buttons are these, "Submit" and "Cancel".
float AxisRaw(std::string_view name);
bool ButtonDown(std::string_view name);
bool BackPressed();

bool HasFocus();

}  // namespace Input
}  // namespace engine
