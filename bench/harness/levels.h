#pragma once

#include <string>
#include <vector>

#include "timed_game.h"

inline constexpr const char* kMenu = "MainMenu_Remaster";

// The scene names of every level of every pack.
std::vector<std::string> AllLevels();
// Loads the scene and steps until it is the active one.
void Open(TimedGame& game, const std::string& scene);
