/*
 * Keeps a queue whose front is the alert on screen: Show appends, Answer removes the front, and
 * Changed is raised when the front becomes another alert or none.
 */
#include "engine/device/alerts.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct AlertQueue {
  std::deque<Alert> alerts;
  Event<> changed;
};

std::deque<Alert>& Waiting() { return Service<AlertQueue>().alerts; }

}  // namespace

void Alerts::Show(Alert alert) {
  log::Info("Alert: {}: {}", alert.title, alert.message);
  Waiting().push_back(std::move(alert));
  // An alert that joins behind others leaves the front as it was, so nothing is raised.
  if (Waiting().size() == 1) Changed()();
}

const Alert* Alerts::Current() { return Waiting().empty() ? nullptr : &Waiting().front(); }

bool Alerts::Answer(int button) {
  if (!Current() || button < 0 || button >= std::ssize(Current()->buttons)) return false;
  // This is a copy because pop_front destroys the alert that holds the action.
  const Callback<> action = Current()->buttons[button].action;
  Waiting().pop_front();
  Changed()();
  action();
  return true;
}

Event<>& Alerts::Changed() { return Service<AlertQueue>().changed; }

}  // namespace engine
