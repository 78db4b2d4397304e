#pragma once

#include "engine/core/screen.h"
#include "engine/store/prefs.h"
#include "gameplay/game_controller.h"
#include "support/game_test.h"
#include "support/level_player.h"
#include "support/shots.h"

class LevelTest : public GameTest {
 protected:
  static constexpr const char* kLevel = "animals-level-1";

  static GameController& Game() { return *GameControllerBase::Instance->As<GameController>(); }
  LevelPlayer player{[this] { Step(); }};
};
