#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// What a level.json describes (see assets/README.md). Points and lengths are in world units, around the middle of the
// picture; rectangles are in pixels of the atlas.
struct LevelData {
  using Polygon = std::vector<engine::Vec2>;

  // Resource paths.
  struct Pictures {
    std::string contour, card, colour, dark, shadow, atlas;
  };
  struct Dash {
    engine::Rect rect;
    engine::Vec2 position;
  };
  struct Piece {
    engine::Rect rect, shadowRect;
    engine::Vec2 slot;
    Polygon collider, slotCollider;
  };

  float pixelsPerUnit = 0;
  Pictures pictures;
  Polygon outline;
  engine::Color dashColour;
  float dotRadius = 0;
  std::vector<engine::Vec2> dots;
  // One fewer than the dots.
  std::vector<Dash> dashes;
  float restingScale = 0;
  std::vector<Piece> pieces;
  // As many as the pieces.
  std::vector<engine::Vec2> restingPlaces;
};

// Safe for text from anywhere. Nothing unless every field is there, within its limits and of a fitting count.
std::optional<LevelData> ReadLevelData(std::string_view json);
