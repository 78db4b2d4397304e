#pragma once

#include <map>
#include <optional>

#include "engine/core/object.h"
#include "engine/input/raycasters.h"

// Where presses would land in the scene as it stands when this is made.
class HitMap {
 public:
  // The screen point nearest `wanted` at which a press reaches the object or one below it, away from its edges.
  std::optional<engine::Vec2> Nearest(const engine::Object& object, engine::Vec2 wanted);

 private:
  // Whether a press there, and a pixel around it, reaches the object or one below it.
  bool IsFirm(const engine::Object& object, engine::Vec2 point) const;
  const engine::Object* Target(engine::Vec2 point) const;
  void Survey();

  engine::PressMap _presses;
  // Filled on first need.
  std::map<const engine::Object*, std::vector<engine::Vec2>> _pointsByTarget;
};
