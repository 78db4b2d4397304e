#pragma once

#include "shell/quit_game_popup.h"

// Adds the hidden quit popup to the active scene, on a canvas of its own above the scene's.
Vantoro::engine_utils::QuitGameScreen::QuitGamePopup& AddQuitPopup();
