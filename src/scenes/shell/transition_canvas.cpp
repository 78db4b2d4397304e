/*
 * Builds the curtain canvas under the name that SceneTransition gives as its resource, and sets
 * that component to fade from white.
 */
#include "scenes/shell/transition_canvas.h"

#include "scenes/kit/curtain.h"
#include "shell/scene_transition.h"

using namespace engine;
using EngineUtils::SceneTransition;

Object& BuildSceneTransitionCanvas(Object& parent) {
  Object& root = AddCurtainCanvas(parent, SceneTransition::kResource);
  root.Add<SceneTransition>().originColorToFade = SceneTransition::OriginColorToFade::White;
  return root;
}
