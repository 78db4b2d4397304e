#pragma once

#include "engine/core/scenes.h"
#include "engine/render/image.h"

// A download's bar: an object whose child "progress" is a filled image. It is hidden until there is progress to show.

engine::Object& CreateFillBar(const engine::Template& build, engine::Object& parent, float scale = 1);
void ShowFill(engine::Object& bar, float progress);
engine::Image& FillOf(engine::Object& bar);
