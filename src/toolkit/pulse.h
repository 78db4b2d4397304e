#pragma once

#include "engine/core/component.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// Draws the eye: rests, swells and shrinks a few times, and rests again.
class Pulse : public engine::Component {
 public:
  int _pulseCount = 2;
  // Seconds each way.
  float _pulseTime = 0.5f;
  float _pulseDelay = 5;
  float _pulseScale = 1.1f;

  void Play() { _routine = StartRoutine(PulseOnce()); }
  // Only ends a rest: a pulse under way goes on, and so do those after it.
  void Stop() { std::exchange(_routine, {}).Stop(); }

 protected:
  void Created() override { _counter = _pulseCount; }
  void Enabled() override { Play(); }
  void Disabled() override;

 private:
  engine::Task PulseOnce();
  void Shrink();

  // Pulses since the last rest.
  int _counter = 2;
  engine::Routine _routine;
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
