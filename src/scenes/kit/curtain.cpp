/*
 * Nests a screen-wide canvas under a parent, at sorting order 0 until the caller's component
 * raises it.
 */
#include "scenes/kit/curtain.h"

#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"

using namespace engine;

Object& AddCurtainCanvas(Object& parent, std::string name) {
  Object& root = parent.AddChild(std::move(name));
  MakeCanvas(root, 0, RenderMode::ScreenSpaceOverlay);
  AddBlock(root, "Image", kClear);
  return root;
}
