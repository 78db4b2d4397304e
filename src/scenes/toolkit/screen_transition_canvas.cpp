#include "scenes/toolkit/screen_transition_canvas.h"

#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"
#include "toolkit/screen_transition.h"

using namespace engine;
using VantoroUtils::VTToolkitUtilities::AppUtils::Engine::ScreenTransition;

Object& BuildScreenTransitionCanvas(Object& parent) {
  Object& root = parent.AddChild(ScreenTransition::kResource);
  MakeCanvas(root, 0, RenderMode::ScreenSpaceOverlay);
  AddBlock(root, "Image", kClear);
  root.Add<ScreenTransition>();
  return root;
}
