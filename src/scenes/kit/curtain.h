#pragma once

#include <string>

#include "engine/core/object.h"

// A child of `parent` that is a canvas over the whole screen, above every other canvas, and holds the clear block
// "Image" that a fade colours. The caller adds the component that fades it.
engine::Object& AddCurtainCanvas(engine::Object& parent, std::string name);
