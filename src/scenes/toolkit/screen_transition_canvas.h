#pragma once

#include "engine/core/object.h"

engine::Object& BuildScreenTransitionCanvas(engine::Object& parent);
