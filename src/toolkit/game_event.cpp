/*
 * Keeps a list of listeners that add themselves when enabled and leave when disabled, and calls
 * them, the latest added first, when the event is invoked.
 */
#include "toolkit/game_event.h"

#include <algorithm>

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Events {

void GameEvent::Invoke() {
  // A response may remove any listener, so the walk is over a copy.
  const auto listeners = _eventListeners;
  for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
    // The copy may hold a listener that an earlier response removed, so the live list is asked
    // again; one added meanwhile waits for the next Invoke.
    if (*listener && std::ranges::count(_eventListeners, *listener)) (*listener)->OnEventInvoked();
  }
}

void GameEvent::AddListener(GameEventListener& listener) {
  // Adding a listener twice keeps one entry, so it is called once.
  if (!std::ranges::count(_eventListeners, Ref<GameEventListener>(listener))) _eventListeners.emplace_back(listener);
}

void GameEvent::RemoveListener(GameEventListener& listener) { std::erase(_eventListeners, &listener); }

void GameEventListener::Enabled() {
  if (_event) _event->AddListener(*this);
}

void GameEventListener::Disabled() {
  if (_event) _event->RemoveListener(*this);
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Events
