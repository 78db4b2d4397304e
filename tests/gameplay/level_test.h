/*
 * Common ground for tests that play levels: it gives access to the running game controller and
 * popup, and a player that works through the stages.
 */
#pragma once

#include "engine/core/screen.h"
#include "engine/store/prefs.h"
#include "gameplay/final_popup_controller.h"
#include "gameplay/game_controller.h"
#include "support/game_test.h"
#include "support/level_player.h"
#include "support/shots.h"

class LevelTest : public GameTest {
 protected:
  static constexpr const char* kLevel = "animals-level-1";

  static GameController& Game() { return *GameControllerBase::Instance->As<GameController>(); }
  static bool IsPopupShown() { return FinalPopupController::Instance->GetObject().Get<engine::Canvas>().enabled; }

  // Opens a level without starting the app anew.
  void Open(const std::string& scene) {
    engine::Scenes::Load(scene);
    Step(2);
  }

  void PlayToPuzzle() {
    player.JoinDots();
    player.Scratch();
  }

  // The player advances time only through this callback, so its gestures and waits run on the
  // fixture's own frames.
  LevelPlayer player{[this] { Step(); }};
};
