#pragma once

#include "engine/core/component.h"

// On Google Play, switches the analytics SDK's collection on once its dependency check has ended, with whatever result.
class TelemetrySettings : public engine::Component {
 protected:
  void Start() override;
};
