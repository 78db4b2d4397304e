#pragma once

#include <string_view>

#include "engine/core/color.h"

// A colour of a pack's palette.json, such as "deep" or "accent". The pack goes by its scene prefix.
engine::Color PackColor(std::string_view pack, std::string_view name);
