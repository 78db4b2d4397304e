#pragma once

namespace engine {

// After Linear, each curve comes in three forms: slow at the start, at the end, or at both.
// clang-format off
enum Easing {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to exactly 0 and 1 to exactly 1; `share` is clamped to that range.
float Evaluate(Easing easing, float share);

}  // namespace engine
