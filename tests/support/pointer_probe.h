/*
 * Turns input events into words appended to one string, in the order the handlers are called, so
 * that a test can compare a whole gesture with a single expected text. Take hands that text over
 * and empties it, so the next check sees only what came after.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/input/events.h"

// Notes every pointer, key and collider event that reaches its object, such as "down up click1 exit ".
struct PointerProbe : engine::Component,
                      engine::IPointerDownHandler,
                      engine::IPointerUpHandler,
                      engine::IPointerClickHandler,
                      engine::IPointerExitHandler,
                      engine::IBeginDragHandler,
                      engine::IDragHandler,
                      engine::IEndDragHandler,
                      engine::IDropHandler,
                      engine::IMoveHandler,
                      engine::ISubmitHandler,
                      engine::IColliderPressHandler {
  using PointerEvent = engine::PointerEvent;

  // Each word ends in a space, so an expected text needs its last space too.
  std::string log;
  // Runs after a press has been noted.
  std::function<void(PointerEvent&)> onDown = [](PointerEvent&) {};

  // What has been noted since the last call.
  std::string Take() { return std::exchange(log, ""); }

  void OnPointerDown(PointerEvent& event) override {
    log += "down ";
    // Called after the note, so a callback that calls Take already gets this "down ". It must not
    // be set to an empty function, which would throw here.
    onDown(event);
  }
  void OnPointerUp(PointerEvent&) override { log += "up "; }
  // The count is part of the word: an event with a clickCount of 2 is noted as "click2 ".
  void OnPointerClick(PointerEvent& event) override { log += "click" + std::to_string(event.clickCount) + " "; }
  void OnPointerExit(PointerEvent&) override { log += "exit "; }
  void OnBeginDrag(PointerEvent&) override { log += "begin "; }
  void OnDrag(PointerEvent&) override { log += "drag "; }
  void OnEndDrag(PointerEvent&) override { log += "end "; }
  void OnDrop(PointerEvent&) override { log += "drop "; }
  void OnMove(engine::AxisEvent&) override { log += "move "; }
  void OnSubmit(engine::BaseEvent&) override { log += "submit "; }
  void OnColliderPressed() override { log += "collider "; }
};
