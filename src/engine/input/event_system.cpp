/*
 * Chooses the input module that processes each frame, and keeps the selected object. The systems
 * that are on form a list in PointerSystem, whose last entry is current. Tick updates the modules,
 * picks one and runs it, and each switch goes through ChangeModule.
 */
#include "engine/input/event_system.h"

#include "engine/input/dispatch.h"
#include "engine/input/pointer_system.h"
#include "engine/input/standard_input_module.h"

namespace engine {

EventSystem* EventSystem::Current() {
  const auto& all = Service<PointerSystem>().eventSystems;
  return all.empty() ? nullptr : all.back();
}

bool EventSystem::IsFocused() const { return Input::HasFocus(); }

void EventSystem::SetSelected(const Ref<Object>& object) {
  if (object == _selected) return;
  BaseEvent event;
  // The selection is replaced before the events go out, so OnDeselect already sees the new one.
  const Ref<Object> before = std::exchange(_selected, object);
  Send(before, &IDeselectHandler::OnDeselect, event);
  Send(_selected, &ISelectHandler::OnSelect, event);
}

void EventSystem::Enabled() {
  // This comes before the push, after which Current() would be this system. The older system picks
  // a module again in its next Tick once it is current.
  if (EventSystem* before = Current()) before->ChangeModule(nullptr);
  Service<PointerSystem>().eventSystems.push_back(this);
}

void EventSystem::Disabled() {
  std::erase(Service<PointerSystem>().eventSystems, this);
  ChangeModule(nullptr);
}

void EventSystem::Tick() {
  const std::vector<InputModule*> modules = Modules();
  for (InputModule* module : modules) module->UpdateModule();
  // An update may have switched this system off or another one on.
  if (Current() != this) return;

  // The first willing module wins in every frame, even over one that is already active. If none is
  // willing, the active module stays while it is enabled.
  const auto eager = std::ranges::find_if(modules, &InputModule::ShouldActivateModule);
  if (eager != modules.end()) {
    ChangeModule(*eager);
  } else if (!_module || !_module->IsActiveAndEnabled()) {
    ChangeModule(modules.empty() ? nullptr : modules.front());
  }
  if (_module) _module->Process();
}

std::vector<InputModule*> EventSystem::Modules() {
  if (!GetObject().Find<InputModule>()) GetObject().Add<StandardInputModule>();
  std::vector<InputModule*> modules;
  for (const auto& component : GetObject().Components()) {
    if (auto* module = component->As<InputModule>(); module && module->IsActiveAndEnabled()) modules.push_back(module);
  }
  return modules;
}

void EventSystem::ChangeModule(InputModule* module) {
  if (_module == module) return;
  // The old module shuts down completely before the new one starts.
  if (const Ref<InputModule> before = std::exchange(_module, module)) before->DeactivateModule();
  if (module) module->ActivateModule();
}

}  // namespace engine
