/*
 * Turns gestures into queued input events and steps the engine so that it takes them in. The last
 * point of each finger is kept in `_fingers`, from which a move starts and at which a lift
 * happens, so FingerDown has to come first for that finger.
 */
#include "support/gestures.h"

#include "engine/input/event_system.h"
#include "engine/input/input_queue.h"
#include "engine/input/raycasters.h"
#include "engine/render/camera.h"

using namespace engine;

Vec2 ScreenPointOf(const Object& object) {
  const RectTransform* rect = object.FindRect();
  return Camera::Main().WorldToScreen(rect ? rect->WorldRect().Center() : object.Position());
}

void GestureTest::FingerDown(Spot spot, int finger) {
  _fingers[finger] = spot.point;
  InputQueue::Touch(finger, TouchPhase::Began, spot.point);
  Step();
}

void GestureTest::FingerMove(Spot to, int finger, int frames) {
  // `at` throws std::out_of_range for a finger that was never put down.
  const Vec2 from = std::exchange(_fingers.at(finger), to.point);
  for (int frame = 1; frame <= frames; ++frame) {
    // With 4 frames the finger goes 1/4, 2/4, 3/4 and 4/4 of the way, so the last event lies on
    // the target.
    InputQueue::Touch(finger, TouchPhase::Moved, glm::mix(from, to.point, float(frame) / float(frames)));
    Step();
  }
}

void GestureTest::FingerUp(int finger) {
  InputQueue::Touch(finger, TouchPhase::Ended, _fingers.at(finger));
  Step();
}

void GestureTest::Tap(Spot spot) {
  FingerDown(spot);
  FingerUp();
}

void GestureTest::Drag(Spot from, Spot to, int frames) {
  FingerDown(from);
  FingerMove(to, 0, frames);
  FingerUp();
}

void GestureTest::TurnWheel(Spot over, float notches) {
  // The wheel event carries no point, so the mouse goes there first.
  InputQueue::MouseMove(over.point);
  InputQueue::Wheel({0, notches});
  Step();
}

void GestureTest::PressBack() {
  InputQueue::Back();
  Step();
}

Object* GestureTest::ObjectAt(Spot spot) { return PressMap().At(spot.point); }

Object& GestureTest::MakeCanvas() {
  if (!EventSystem::Current()) Object::Create("event-system").Add<EventSystem>();
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  canvas.Add<GraphicRaycaster>();
  return canvas;
}
