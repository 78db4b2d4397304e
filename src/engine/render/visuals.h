#pragma once

#include <vector>

#include "engine/render/canvas.h"

namespace engine {

// An enabled Drawable with all that it inherits from the objects above it. Good until the scene next changes.
struct Visual {
  Drawable* drawable = nullptr;
  // The nearest canvas; null for a Renderer.
  Canvas* canvas = nullptr;
  Affine localToScreen;
  // The object's UI rectangle, in its own space.
  Rect rect;
  // In screen points.
  Rect clip;
  SortKey key;
  float alpha = 1;
  bool blocksRaycasts = true;
};

// Everything that is drawn, back to front; that includes what is transparent or off screen.
std::vector<Visual> CollectVisuals();

// Fills `list` with the frame as the scene stands now.
void PaintScene(DrawList& list);

}  // namespace engine
