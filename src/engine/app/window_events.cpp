/*
 * Feeds SDL's events to Controls and InputQueue as touches, back presses and changes of
 * background. Pump empties SDL's queue through Handle, which sorts the events by type. Positions
 * are turned from SDL's, which count down from the top, into screen pixels that count up from the
 * bottom, so `Screen` must hold the current size; MeasureScreen sees to that at the start and
 * after window changes.
 */
#include "engine/app/window_events.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

// Touching fingers are numbered from 1, so they never share a number with the mouse.
constexpr int kMouseFinger = 0;

}  // namespace

WindowEvents::WindowEvents(Engine& engine, SDL_Window* window) : _controls(engine), _window(window) {
  // Otherwise SDL would also report each touch as a mouse event, and a tap would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  MeasureScreen();
}

bool WindowEvents::Pump(int waitMilliseconds) {
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, waitMilliseconds)) return false;
  // The wait has already taken the first event off the queue, so it is handled before polling for
  // more.
  do Handle(event);
  while (SDL_PollEvent(&event));
  return true;
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
    case SDL_KEYDOWN:
      // Every other key does nothing, so that a toddler may drum on the keyboard.
      if (!event.key.repeat && event.key.keysym.sym == SDLK_ESCAPE) _controls.Back();
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return HandleMouse(event.button.x, event.button.y, event.button.state ? TouchPhase::Began : TouchPhase::Ended);
    case SDL_MOUSEMOTION:
      // Without the left button held there is no phase: the pointer moves but nothing is touched.
      return HandleMouse(event.motion.x, event.motion.y,
                         event.motion.state & SDL_BUTTON_LMASK ? std::optional(TouchPhase::Moved) : std::nullopt);
    case SDL_MOUSEWHEEL: return InputQueue::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return HandleFinger(event, TouchPhase::Began);
    case SDL_FINGERMOTION: return HandleFinger(event, TouchPhase::Moved);
    case SDL_FINGERUP: return HandleFinger(event, TouchPhase::Ended);
    default: return;
  }
}

void WindowEvents::HandleWindow(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return _controls.SetBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // A window that comes back may have another size and has to be drawn again.
    case SDL_WINDOWEVENT_SHOWN: _controls.SetBackground(false); [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED: _exposed = true; return MeasureScreen();
    default: return;
  }
}

void WindowEvents::HandleMouse(int x, int y, std::optional<TouchPhase> phase) {
  // On a high-density display the window's coordinates are not pixels.
  int width = 1, height = 1;
  SDL_GetWindowSize(_window, &width, &height);
  // In a window of 800x600 with 1600x1200 pixels, (200, 150) becomes (200, 450), then (0.25,
  // 0.75), then (400, 900).
  const Vec2 point = Vec2(x, height - y) / Vec2(width, height) * Screen::Size();
  InputQueue::MouseMove(point);
  if (phase) _controls.Touch(kMouseFinger, *phase, point);
}

void WindowEvents::HandleFinger(const SDL_Event& event, TouchPhase phase) {
  // Finds the lowest free number. With fingers 1 and 2 down, lifting 1 gives that number to the
  // next finger. A finger already known keeps its own, as try_emplace leaves an existing entry
  // alone.
  int unused = kMouseFinger + 1;
  while (std::ranges::any_of(_fingers, [&](const auto& finger) { return finger.second == unused; })) ++unused;
  const auto finger = _fingers.try_emplace(event.tfinger.fingerId, unused).first;
  _controls.Touch(finger->second, phase, Vec2(event.tfinger.x, 1 - event.tfinger.y) * Screen::Size());
  // Erased after the touch is passed on, which still needs the number.
  if (phase == TouchPhase::Ended) _fingers.erase(finger);
}

void WindowEvents::MeasureScreen() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  Screen::Resize(width, height);
}

}  // namespace engine
