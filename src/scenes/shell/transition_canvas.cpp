#include "scenes/shell/transition_canvas.h"

#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "shell/scene_transition.h"

using namespace engine;
using EngineUtils::SceneTransition;

Object& BuildSceneTransitionCanvas(Object& parent) {
  Object& root = parent.AddChild(SceneTransition::kResource);
  MakeCanvas(root, 0, RenderMode::ScreenSpaceOverlay);
  AddBlock(root, "Image", kClear);
  root.Add<SceneTransition>().originColorToFade = SceneTransition::OriginColorToFade::White;
  return root;
}
