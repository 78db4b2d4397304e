#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

// Holds an event for a scene to wire and raise.
class EnableClickEffect : public engine::Component {
 public:
  engine::Event<> OnLick;
};
