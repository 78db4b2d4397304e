#pragma once

#include <map>

#include "engine/core/object.h"
#include "support/engine_test.h"

// On the screen, the middle of the object's UI rectangle, or else its position.
engine::Vec2 ScreenPointOf(const engine::Object& object);

// An engine played with fingers. Points are screen points: pixels from the lower left. Every gesture steps the frames
// that deliver it.
class GestureTest : public EngineTest {
 protected:
  // Where a finger goes: a screen point, or the middle of an object, or of a component's object.
  struct Spot {
    engine::Vec2 point;

    Spot(engine::Vec2 screenPoint) : point(screenPoint) {}
    Spot(float x, float y) : point(x, y) {}
    Spot(const engine::Object& object) : point(ScreenPointOf(object)) {}
    Spot(const engine::Component& component) : Spot(component.GetObject()) {}
  };

  void FingerDown(Spot spot, int finger = 0);
  // In even steps, one to a frame.
  void FingerMove(Spot to, int finger = 0, int frames = 1);
  void FingerUp(int finger = 0);

  void Tap(Spot spot);
  // Lifts at full speed, as a fling does.
  void Drag(Spot from, Spot to, int frames = 12);
  void TurnWheel(Spot over, float notches);
  void PressBack();

  // What a press there would reach, or null.
  static engine::Object* ObjectAt(Spot spot);
  // A new root canvas that takes presses, one unit to a pixel, and an event system if none is on.
  static engine::Object& MakeCanvas();

 private:
  std::map<int, engine::Vec2> _fingers;
};
