#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/service.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine {

// What a button that only opens a scene is wired to.
class SceneSwitcher : public engine::Component {
 public:
  void GoToScene(std::string sceneName);
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Engine

// Goes to the main menu after a moment, so that a button is seen to spring back first.
class MyRoutine : public engine::Component {
 public:
  void Delay() { StartRoutine(GoToMainMenu()); }

 private:
  engine::Task GoToMainMenu();
};

// A value that one scene leaves for the next.
class SceneInformation {
 public:
  static inline engine::RunScoped<std::string> CrossSceneInformation;
};
