#pragma once

#include "gameplay/puzzle/puzzles_controller.h"

// Lets a press on the finished picture make it jump again. Its object needs a collider.
class JumpOnTap : public engine::Component, public engine::IColliderPressHandler {
 public:
  engine::Ref<PuzzlesController> puzzlesController;

  void OnColliderPressed() override {
    if (!_isBusy) StartTask(Jump());
  }

 private:
  engine::Task Jump() {
    _isBusy = true;
    co_await puzzlesController->JumpPlayer(false);
    _isBusy = false;
  }

  bool _isBusy = false;
};
