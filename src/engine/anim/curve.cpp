/*
 * Evaluates a curve by finding the first key later than the time and easing towards it from the
 * key before.
 */
#include "engine/anim/curve.h"

#include "engine/core/math.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Keys at exactly this time are passed over, so the later of two keys at one time wins and the
  // span divided by below is above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& previous = *std::prev(next);
  if (next == keys.end()) return previous.value;
  const float share = (time - previous.time) / (next->time - previous.time);
  return Lerp(previous.value, next->value, engine::Evaluate(next->ease, share));
}

}  // namespace engine
