#pragma once

#include <string_view>

#include "engine/core/object.h"

// Adds the layers that the resource `path`.json lists to `parent`, a UI rectangle that covers the screen. Each becomes
// a child named after its layer. None takes presses.
void AddBackdropLayers(engine::Object& parent, std::string_view path);

// The same on a canvas of its own, behind everything else in the scene.
engine::Object& AddBackdrop(std::string_view path);
