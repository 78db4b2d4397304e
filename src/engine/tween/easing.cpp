#include "engine/tween/easing.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float BounceOut(float t) {
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// The "In" form of each curve, in the order of Easing.
constexpr float (*kCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return Back(t, kOvershoot); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Easing easing, float share) {
  if (easing == Linear || share <= 0 || share >= 1) return Clamp01(share);
  const auto in = [easing](float t) {
    return easing == InOutBack ? Back(t, kInOutOvershoot) : kCurves[(easing - InSine) / 3](t);
  };
  switch ((easing - InSine) % 3) {
    case 0: return in(share);
    case 1: return 1 - in(1 - share);
    default: return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
  }
}

}  // namespace engine
