#pragma once

#include "engine/input/input.h"

// How the window, the driver and tests feed input. The next frame sees it. Screen points are pixels from the lower
// left.
namespace engine::InputQueue {

// A finger does one thing in a frame: when it comes down, moves and lifts between two frames, that takes three.
void Touch(int fingerId, TouchPhase phase, Vec2 screenPoint);
void MouseMove(Vec2 screenPoint);
void MousePress(MouseButton button, bool down);
void Wheel(Vec2 notches);
void KeyPress(Key key, bool down);
// The back key goes down and up.
void Back();
// Losing the focus cancels all.
void Focus(bool focused);
// Cancels every finger and lets go of every button and key. Happens by itself on going to the background.
void CancelAll();

}  // namespace engine::InputQueue
