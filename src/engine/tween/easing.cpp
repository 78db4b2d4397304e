/*
 * Turns the share of a motion's time into the share of its change, through a table that pairs one
 * curve with the way to mirror it.
 */
#include "engine/tween/easing.h"

#include <iterator>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at t = 2 / 2.75 the second gives 0.25 +
// 0.75.
float BounceOut(float t) {
  const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

enum class Form { In, Out, InOut };

// Every easing is the "In" form of a curve, or that curve mirrored at the end or at both ends.
struct Shape {
  float (*in)(float);
  Form form;
};

constexpr float Straight(float t) { return t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
constexpr float Quad(float t) { return t * t; }
constexpr float Cubic(float t) { return t * t * t; }
float BackIn(float t) { return Back(t, kOvershoot); }
float BackInOut(float t) { return Back(t, kInOutOvershoot); }
// Form::Out mirrors this back, so OutBounce follows BounceOut itself.
float Bounce(float t) { return 1 - BounceOut(1 - t); }

// In the order of Easing.
constexpr Shape kShapes[] = {
    {Straight, Form::In},                                                 // Linear
    {Sine, Form::In},     {Sine, Form::Out},   {Sine, Form::InOut},       // InSine, OutSine, InOutSine
    {Quad, Form::In},     {Quad, Form::Out},                              // InQuad, OutQuad
    {Cubic, Form::Out},                                                   // OutCubic
    {BackIn, Form::In},   {BackIn, Form::Out}, {BackInOut, Form::InOut},  // InBack, OutBack, InOutBack
    {Bounce, Form::Out},                                                  // OutBounce
};
// Checks the number of rows, not their order.
static_assert(std::size(kShapes) == OutBounce + 1);

}  // namespace

float Evaluate(Easing easing, float share) {
  // The ends skip the curves, whose rounding could miss 0 or 1.
  if (share <= 0 || share >= 1) return Clamp01(share);
  const auto [in, form] = kShapes[easing];
  switch (form) {
    case Form::In: return in(share);
    case Form::Out: return 1 - in(1 - share);
    // The halves mirror each other: 0.25 gives in(0.5) / 2 and 0.75 gives 1 - in(0.5) / 2.
    case Form::InOut: return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
  }
  return share;
}

}  // namespace engine
