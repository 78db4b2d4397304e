#pragma once

#include "level/masks.h"

namespace baker {

// Takes from `painted`, the cells of `image` whose alpha is above `paintedAlpha`, the glows around the figure, such
// as the light of a cake's candles: translucent paint over a wide area that fades into nothing. A glow has no edge to
// outline, and on a sticker it would be a blank patch. Tells whether there was one.
bool DropGlows(Mask& painted, const Image& image, uint8_t paintedAlpha);

}  // namespace baker
