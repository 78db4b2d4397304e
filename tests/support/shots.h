#pragma once

#include <string>

// Saves the current frame as `name`.png in the folder that VANTORO_SHOTS names; does nothing when that is not set.
void KeepShot(const std::string& name);
