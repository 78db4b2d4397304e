#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// A character as a reader sees it: a letter with its marks, a ligature or a syllable.
struct CharacterInfo {
  bool isVisible = false;  // Blanks have no quad.
  int materialIndex = 0;   // The mesh that holds its quad.
  int vertexIndex = 0;     // The first of its four vertices.
  float baseline = 0;
};

// Four vertices for each visible character: bottom-left, top-left, top-right, bottom-right.
struct QuadMesh {
  std::vector<Vec2> vertices;
  std::vector<Color32> colors;
  Rect bounds;  // Of the quads as they were generated.
};

// The geometry of a text in its object's local space. A character is drawn wherever its quad is moved to. Letters
// that join, as in Arabic and Hindi, bend and stretch between their quads so that the word stays in one piece.
struct TextInfo {
  std::vector<CharacterInfo> characters;  // Line by line, from left to right.
  std::vector<QuadMesh> meshes;           // One for each material, of which a text has one.
  Color32 color;                          // Of the characters that no tag colours.
};

}  // namespace engine
