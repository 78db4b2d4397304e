#pragma once

#include "engine/core/engine.h"

namespace engine {

// Opens the window and runs frames in real time until the app quits.
void RunInWindow(Engine& engine);

}  // namespace engine
