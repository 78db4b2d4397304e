#include "engine/core/service.h"

#include <vector>

namespace engine::detail {
namespace {

struct Adopted {
  std::function<void()> destroy;
  System* system;
};

std::vector<Adopted>& Services() {
  static std::vector<Adopted> services;
  return services;
}

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

void DestroyServices() {
  while (!Services().empty()) {
    const Adopted youngest = std::move(Services().back());
    Services().pop_back();
    youngest.destroy();
  }
}

}  // namespace

void AdoptService(std::function<void()> destroy, System* system) { Services().push_back({std::move(destroy), system}); }

void ForEachSystem(const std::function<void(System&)>& action) {
  // By index: the action may bring a new service to life.
  for (size_t i = 0; i < Services().size(); ++i) {
    if (System* system = Services()[i].system) action(*system);
  }
}

void ResetAtShutdown(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void EndRun() {
  DestroyServices();
  for (const auto& reset : Resets()) reset();
  // Releasing a static's value may have woken a service again.
  DestroyServices();
}

}  // namespace engine::detail
