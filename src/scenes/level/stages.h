#pragma once

#include "gameplay/game_controller.h"
#include "scenes/level/level_art.h"

// Each builds one stage of a level and hands its parts to the controller.

void BuildDots(const LevelArt& level, GameController& game);
void BuildScratchCard(engine::Object& picture, const LevelArt& level, GameController& game);
void BuildPuzzle(engine::Object& picture, const LevelArt& level, GameController& game);
