#pragma once

#include "engine/core/guard.h"
#include "engine/core/object.h"

namespace engine {

// Calls `call(handler)` for each active and enabled component of `object` that is a Handler, usually an interface.
// What one handler throws costs a fault and does not keep the others from their call.
template <class Handler, class Call>
void ForEachHandler(const Object& object, Call&& call) {
  const auto& components = object.Components();
  // By index, because a handler may add components.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    Handler* handler = component.As<Handler>();
    if (handler && component.IsActiveAndEnabled()) Guard(&component, [&] { call(*handler); });
  }
}

}  // namespace engine
