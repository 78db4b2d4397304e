#pragma once

#include "engine/core/math.h"

// Screen points are pixels from the lower left corner, y up.
namespace engine::Screen {

Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
inline float Aspect() { return Width() / Height(); }
// 0 when the device reports none.
float Dpi();

// Called by the window or the driver.
void Resize(int width, int height);

}  // namespace engine::Screen
