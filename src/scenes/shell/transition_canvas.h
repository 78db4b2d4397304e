#pragma once

#include "engine/core/object.h"

// The overlay that covers every change of scene.
engine::Object& BuildSceneTransitionCanvas(engine::Object& parent);
