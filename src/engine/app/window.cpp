#include "engine/app/window.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/app/address_space.h"
#include "engine/app/process_start.h"
#include "engine/app/window_events.h"
#include "engine/core/application.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/visuals.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kBackgroundWaitMilliseconds = 1000;
// A screen that has stood still for this many frames is only looked at about 20 times a second, until something
// happens.
constexpr int kFramesUntilIdle = 30;
constexpr int kIdleWaitMilliseconds = 50;
constexpr int kSmallestMappedBlock = 128 * 1024;

// Left to itself, the allocator keeps the memory of every scene's pictures, in one heap for each worker.
void ReturnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock); }

void SetIcon(SDL_Window* window) {
  const auto icon = Texture::Load("app-icon");
  if (!icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Edit().pixels.data(), icon->Width(), icon->Height(),
                                                            32, icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

class FrameLoop {
 public:
  FrameLoop(Engine& engine, Display& display) : _engine(engine), _display(display), _events(engine, display.Window()) {}

  void RunFrame() {
    if (Application::IsPaused()) return WaitInBackground();
    if (_events.Pump(_stillFrames > kFramesUntilIdle ? kIdleWaitMilliseconds : 0)) _stillFrames = 0;
    const Clock::time_point now = Clock::now();
    _engine.Step(Duration(now - std::exchange(_lastFrame, now)).count(), [this] { Draw(); });
    KeepPace();
  }

 private:
  void WaitInBackground() {
    _events.Pump(kBackgroundWaitMilliseconds);
    _lastFrame = Clock::now();
  }

  void Draw() {
    PaintScene(_next);
    if (!_events.TakeExposed() && _next == _shown) return void(++_stillFrames);
    _display.Present(_next);
    std::swap(_next, _shown);
    _stillFrames = 0;
  }

  // Frames are due at even intervals; one that ran late is not made up for.
  void KeepPace() {
    const auto interval = std::chrono::duration_cast<Clock::duration>(Duration(1.0 / Time::TargetFrameRate()));
    _due = std::max(_due + interval, Clock::now());
    std::this_thread::sleep_until(_due);
  }

  Engine& _engine;
  Display& _display;
  WindowEvents _events;
  DrawList _next;
  DrawList _shown;
  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _due = Clock::now();
  int _stillFrames = 0;
};

}  // namespace

void RunInWindow(Engine& engine) {
  // A quit signal that came while the game was starting ends it before its window opens.
  if (QuitSignalled()) return Application::Quit();
  ReturnLargeBlocksWhenFreed();
  RequireAddressSpaceForWindow();
  Display& display = Service<Display>();
  SetIcon(display.Window());
  FrameLoop loop(engine, display);
  while (!Application::IsQuitRequested()) {
    if (QuitSignalled()) Application::Quit();
    loop.RunFrame();
  }
}

}  // namespace engine
