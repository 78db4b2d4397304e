#pragma once

#include "engine/core/object.h"

// The curtain that a screen may draw over itself; it changes no scene.
engine::Object& BuildScreenTransitionCanvas(engine::Object& parent);
