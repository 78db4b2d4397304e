/*
 * Runs pointer input once per frame, in the Input phase. Colliders are pressed first, without
 * asking the event system, and then the current system ticks. Abandoned pointers are cancelled
 * before this and again after it, so those given up during the tick end in the same frame.
 */
#include "engine/input/pointer_system.h"

#include "engine/input/dispatch.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

void PressCollidersAt(Vec2 screenPoint) {
  // Room for a hit on every collider, cut down to the number found.
  std::vector<RaycastHit> hits(Physics::Colliders().size());
  hits.resize(size_t(Physics::Raycast(Camera::Main().ScreenToWorld(screenPoint), hits)));
  for (const RaycastHit& hit : hits) Send(hit.object, &IColliderPressHandler::OnColliderPressed);
}

void PressColliders() {
  if (Input::Mouse(MouseButton::Left).wentDown) PressCollidersAt(Input::MousePosition());
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) PressCollidersAt(touch.position);
  }
}

}  // namespace

void PointerSystem::Run(Phase phase) {
  if (phase != Phase::Input) return;
  CancelAbandoned();
  PressColliders();
  if (EventSystem* current = EventSystem::Current()) current->Tick();
  CancelAbandoned();
}

void PointerSystem::CancelAbandoned() {
  // The list is emptied first, so pointers abandoned by a handler wait for the next call.
  for (const auto& pointer : std::exchange(_abandoned, {})) {
    // With nothing under it, no handler takes the pointer-up for a tap.
    pointer->currentRaycast = nullptr;
    CancelPointer(*pointer);
  }
}

}  // namespace engine
