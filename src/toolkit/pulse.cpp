/*
 * Pulses in a loop of callbacks: the swell ends in Shrink, and the shrink in Play, which starts
 * PulseOnce again.
 */
#include "toolkit/pulse.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

void Pulse::Disabled() {
  // Both tweens name this component as their owner, which is how this call reaches them.
  tween::Kill(*this);
  Stop();
}

Task Pulse::PulseOnce() {
  if (_counter == _pulseCount) {
    _counter = 0;
    co_await Seconds(_pulseDelay);
  }
  ++_counter;
  tween::Scale(GetObject(), _pulseScale, _pulseTime).Ease(InOutSine).Owner(*this).OnComplete(*this, &Pulse::Shrink);
}

void Pulse::Shrink() {
  tween::Scale(GetObject(), 1.f, _pulseTime).Ease(InOutSine).Owner(*this).OnComplete(*this, &Pulse::Play);
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine
