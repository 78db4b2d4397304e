#pragma once

#include "engine/core/scenes.h"

// A template of a progress bar `width` wide that hangs from the lower edge of its parent, its middle `height` above
// that edge. Its child "progress" fills from the left as its fill amount grows from 0.
engine::Template FillBar(float width, float height);
