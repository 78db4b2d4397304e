/*
 * Builds the curtain canvas under the name that ScreenTransition gives as its resource, and adds
 * that component to it.
 */
#include "scenes/toolkit/screen_transition_canvas.h"

#include "scenes/kit/curtain.h"
#include "toolkit/screen_transition.h"

using namespace engine;
using VantoroUtils::VTToolkitUtilities::AppUtils::Engine::ScreenTransition;

Object& BuildScreenTransitionCanvas(Object& parent) {
  Object& root = AddCurtainCanvas(parent, ScreenTransition::kResource);
  root.Add<ScreenTransition>();
  return root;
}
