#pragma once

#include <map>

#include "engine/app/controls.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// Turns the desktop's events into a phone's: the mouse is a finger, Escape is the back key, and minimising is going to
// the background.
class WindowEvents {
 public:
  WindowEvents(Engine& engine, SDL_Window* window);

  // Handles all that has happened, after waiting up to that long for the first event. False when nothing had.
  bool Pump(int waitMilliseconds);
  // True once after the desktop has lost the window's contents.
  bool TakeExposed() { return std::exchange(_exposed, false); }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(int what);
  void HandleMouse(int x, int y, std::optional<TouchPhase> phase);
  void HandleFinger(const SDL_Event& event, TouchPhase phase);
  void MeasureScreen();

  Controls _controls;
  SDL_Window* _window;
  // The desktop's finger ids are large and never reused; a phone's are small.
  std::map<int64_t, int> _fingers;
  bool _exposed = true;
};

}  // namespace engine
