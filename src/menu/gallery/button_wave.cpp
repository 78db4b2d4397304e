/*
 * Builds a scaling wave that runs from the last button to the first.
 */
#include "menu/gallery/button_wave.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr float kButtonSeconds = 0.5f;
constexpr float kStaggerSeconds = 0.05f;

}  // namespace

Sequence ScaleInAWave(const ChildCounter::Buttons& buttons, float scale, Easing ease) {
  const Sequence wave = tween::NewSequence();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // With five buttons the last starts at 0 s and the first at 4 * 0.05 = 0.2 s, ending at 0.7 s.
    // An empty list skips the loop, so the subtraction cannot wrap.
    const float start = float(buttons.size() - 1 - i) * kStaggerSeconds;
    wave.Insert(start, tween::Scale(buttons[i], scale, kButtonSeconds).Ease(ease));
  }
  return wave;
}
