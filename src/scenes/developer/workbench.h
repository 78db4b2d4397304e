#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

// The plain look that the developer scenes share.

// The camera, the event system and a canvas with a heading and a way to the main menu. Returns the canvas.
engine::Object& AddWorkbench(std::string heading);

// A button named after its caption, placed from the middle of `parent`.
void AddWorkbenchButton(engine::Object& parent, std::string caption, engine::Vec2 position, engine::Callback<> onClick);
