#pragma once

#include <string>

#include "engine/core/object.h"

// A child of `parent` that is an overlay canvas over the whole screen, holding the clear block "Image" that a fade
// colours. The caller adds the component that fades it, which also lifts the canvas above every other.
engine::Object& AddCurtainCanvas(engine::Object& parent, std::string name);
