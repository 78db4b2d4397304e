#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/store/json.h"

// Between screen points, which count from the bottom, and a screenshot's pixels, which count from the top.
engine::Vec2 FlipY(engine::Vec2 point);

// The active objects in hierarchy order. An empty filter matches all.
engine::Json ReportObjects(std::string_view component, std::string_view name);
