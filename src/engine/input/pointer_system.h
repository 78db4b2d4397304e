#pragma once

#include <memory>

#include "engine/core/service.h"
#include "engine/input/event_system.h"
#include "engine/input/events.h"

namespace engine {

// Runs the pointer events of a frame. It is there from the moment that an event system is first switched on.
class PointerSystem : public System {
 public:
  std::vector<EventSystem*> eventSystems;

  // Takes over a pointer whose module has stopped, and cancels it as soon as no handler is running. So a handler may
  // switch the event system off, and an object that outlives the scene still sees its press end.
  void Abandon(std::unique_ptr<PointerEvent> pointer) { _abandoned.push_back(std::move(pointer)); }

  void Run(Phase phase) override;

 private:
  void CancelAbandoned();

  std::vector<std::unique_ptr<PointerEvent>> _abandoned;
};

}  // namespace engine
