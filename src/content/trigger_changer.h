#pragma once

#include "engine/core/log.h"
#include "engine/physics/collider.h"

// The zone below a DownloadingAnimation's strip. It marks an arrow for reuse by making its collider a trigger.
class TriggerChanger : public engine::Component, public engine::ITriggerHandler {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    engine::log::Info("{}", other.GetObject().name);
    // Cards slide over one another, and over whatever else has a collider.
    if (other.GetObject().IsUnder(*GetObject().Parent())) other.isTrigger = true;
  }
};
