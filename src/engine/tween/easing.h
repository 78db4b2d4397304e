#pragma once

namespace engine {

// The curves that the game's motions use. "In" is slow at the start, "Out" at the end, "InOut" at both.
// clang-format off
enum Easing {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad,
  OutCubic,
  InBack, OutBack, InOutBack,
  OutBounce,
};
// clang-format on

// Maps 0 to exactly 0 and 1 to exactly 1; `share` is clamped to that range.
float Evaluate(Easing easing, float share);

}  // namespace engine
