#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// Saves the current frame as `name`.png in the folder that VANTORO_SHOTS names; does nothing when that is not set.
void KeepShot(const std::string& name);

// Only that part of the current frame, in pixels from the top left, drawn as the window would draw it. A wide window's
// whole frame takes long to draw and to read back, and a check may need only a strip of it.
engine::Bitmap ShotOf(const engine::Rect& area);
