/*
 * Opens scenes through the shared scene transition, which has to exist by then.
 */
#include "shell/scene_switcher.h"

#include "shell/scene_transition.h"

using EngineUtils::SceneTransition;

void VantoroUtils::VTToolkitUtilities::AppUtils::Engine::SceneSwitcher::GoToScene(std::string sceneName) {
  StartRoutine(SceneTransition::_instance()->LoadSceneAsyncWithTransition(std::move(sceneName)));
}

engine::Task MyRoutine::GoToMainMenu() {
  constexpr float kDelaySeconds = 0.2f;
  // Suspends only this routine, so the button can go on moving during the wait.
  co_await engine::Seconds(kDelaySeconds);
  co_await SceneTransition::_instance()->LoadSceneAsyncWithTransition("MainMenu");
}
