#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct Alert {
  struct Button {
    std::string label;
    Callback<> action;
  };

  std::string title;
  std::string message;
  // The positive button, and then the negative one if there is one.
  std::vector<Button> buttons;
};

// The device's own dialogs. They show one at a time, in the order asked for, and outlive scenes.
//
//   Alerts::Show({"Are you sure?", "It will be gone.", {{"Yes", {*this, &Panel::DeleteAll}}, {"Cancel"}}});
class Alerts {
 public:
  static void Show(Alert alert);

  // The one on screen, or null. Good until it is answered.
  static const Alert* Current();
  // Closes the current alert and then runs that button's action. False when there is no such button.
  static bool Answer(int button);
  // Raised when another alert, or none, has become the current one.
  static Event<>& Changed();
};

}  // namespace engine
