#pragma once

#include "engine/core/object.h"

// The main menu's button, which rises from the lower left corner of `canvas` when there is something on the shelf.
void AddShelfButton(engine::Object& canvas);
