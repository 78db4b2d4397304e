#pragma once

#include "level/pieces.h"
#include "picture/library.h"

namespace baker {

// One line of assets/pictures.tsv.
struct LevelEntry {
  std::string scene;
  std::string pack;
  int number = 0;
  std::string picture;
};

std::vector<LevelEntry> ParseLevelList(const std::string& text);

// An SVG document that shows the named picture.
std::string PictureDocument(const std::string& picture);

struct Level {
  Polygon outline;
  Mask figure;  // The picture's own shape, on the grid of its images.
  Image contour;
  Image card;
  Image colour;
  Image shadow;
  Image lineIcon;
  Image colourIcon;
  Rgb dashColour = 0;
  std::vector<Point> dots;
  std::vector<Sprite> dashes;
  Puzzle puzzle;
  std::vector<Point> restingPlaces;
};

Level MakeLevel(const LevelEntry& entry, const Library& library);

// The level's outline at its largest and the shape of its picture there, without the rest of the level.
struct Outlined {
  Polygon outline;
  Mask figure;
};
Outlined OutlineOf(const LevelEntry& entry, const Library& library);

// Throws if a child could not play the level on a 4:3 screen.
void CheckLevel(const Level& level);

}  // namespace baker
