/*
 * Drives a run of the engine from start to quit. Step fixes the order of a frame: time and scene
 * requests, new components, system phases and Update, waiting coroutines, tweens, LateUpdate,
 * layout and drawing, with destruction at the very end. Hooks and phases rely on this order, so
 * moving a call changes what they see.
 */
#include "engine/core/engine.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A Resized hook may resize in turn; what has not settled after these passes does so in the next frame.
constexpr int kLayoutPasses = 3;

RunScoped<bool> quitRequested;
RunScoped<bool> inBackground;

void RunPhase(Phase phase) {
  // Each system is guarded on its own, so one that throws does not keep the others from this
  // phase.
  detail::ForEachSystem([phase](System& system) { Guard(&system, [&] { system.Run(phase); }); });
}

void Layout(World& world) {
  for (int pass = 0; pass < kLayoutPasses; ++pass) {
    RunPhase(Phase::BeforeLayout);
    RunPhase(Phase::Layout);
    // A false answer ends the passes early; otherwise sizes changed by hooks are laid out again.
    if (!world.AnnounceSizes()) return;
  }
}

}  // namespace

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
bool Application::IsPaused() { return inBackground; }

Engine::Engine(const Settings& settings) {
  Service<Settings>() = settings;
  log::SetVerbose(settings.verbose);
  if (settings.width > 0) Screen::Resize(settings.width, settings.height);
  // Made first so that they are destroyed last.
  Service<World>();
  Service<Scheduler>();
}

Engine::~Engine() {
  // Sent while the scenes still stand, so the hooks can reach their objects. EndRun comes last,
  // because the steps before it still use the services.
  Service<World>().Broadcast([](Component& component) { component.ApplicationQuit(); });
  while (Scenes::Top().ChildCount() > 0) Scenes::DestroyRoots([](const std::string&) { return true; });
  Service<Scheduler>().Sweep();
  detail::EndRun();
}

void Engine::Step(double seconds, const std::function<void()>& draw) {
  World& world = Service<World>();
  Scheduler& scheduler = Service<Scheduler>();

  Time::Advance(seconds);
  Scenes::RunDueRequests();
  world.StartNewComponents();
  RunPhase(Phase::Results);
  RunPhase(Phase::Contacts);
  RunPhase(Phase::Input);
  world.Call(&Component::Update);
  scheduler.Resume(false);
  RunPhase(Phase::Tweens);
  // What was made during this frame is started before it is first drawn.
  world.StartNewComponents();
  world.Call(&Component::LateUpdate);
  Layout(world);
  if (draw) draw();
  // The second resume of the frame, with the flag set, runs only after drawing.
  scheduler.Resume(true);
  RunPhase(Phase::EndOfFrame);
  // Destruction waits until here, so what was doomed during the frame stays valid for the phases
  // before.
  world.DestroyDoomed();
  scheduler.Sweep();
}

void Engine::SetPaused(bool paused) {
  // Repeating the current state notifies nobody. The flag changes first, so hooks that ask
  // IsPaused get the new answer.
  if (std::exchange(*inBackground, paused) == paused) return;
  Service<World>().Broadcast([paused](Component& component) { component.ApplicationPaused(paused); });
  detail::ForEachSystem([paused](System& system) { system.ApplicationPaused(paused); });
}

}  // namespace engine
