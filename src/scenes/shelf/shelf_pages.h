#pragma once

#include <string>

#include "engine/ui/button.h"

// The two layouts of the shelf's page, each on a canvas of its own, with the heading, the banner, the grid of small
// cards and the close button.
struct ShelfPage {
  // Fills the canvas.
  engine::Object& root;
  engine::Object& banner;
  engine::Object& grid;
  engine::Button& close;
};

// For a phone held sideways: the banner stands still, and the grid scrolls beside it.
ShelfPage AddSideBySidePage(std::string canvasName);
// For the other screens: the heading, a wide banner and the grid scroll together.
ShelfPage AddColumnPage(std::string canvasName);

// A tall banner that takes the place of the wide one on a phone held upright. It starts inactive.
engine::Object& AddUprightBanner(engine::Object& wideBanner);
// A veil over the page, saying that the list is on its way.
engine::Object& AddLoadingLayer(engine::Object& root);
