#pragma once

#include "engine/core/object.h"

// A level's on-screen back button.
class BackButtonScript : public engine::Component {
 public:
  void BackButtonClick();
};

// Makes the back key press the BackButtonScript on the same object.
class EscapeFunctionGame : public engine::Component {
 protected:
  void Start() override;
  void Destroyed() override;

 private:
  void Back();
};
