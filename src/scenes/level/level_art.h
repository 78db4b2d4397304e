#pragma once

#include "content/level_data.h"
#include "engine/render/sprite_renderer.h"

// A level's description with its pictures loaded.
struct LevelArt : LevelData {
  engine::Sprite contour, card, colour, dark, shadow, atlas;

  // Nothing, and a line in the log, when the description is damaged or a picture is missing.
  static std::optional<LevelArt> Load(const std::string& sceneName);

  // A picture of the interface, at this level's scale.
  engine::Sprite Interface(std::string_view path) const;
};

// Back to front. Loose pieces count up from kPieceOrder as they are dropped, and from 100 while they are dragged.
enum LevelOrder {
  kShadowOrder = -20,
  kContourOrder,
  kPictureOrder,
  kCardOrder,
  kSlotOrder,
  kPlacedPieceOrder,
  kPieceOrder = 0,
  kDashOrder,
  kDotOrder,
  kMarkerOrder,
  kParticleOrder,
};

engine::SpriteRenderer& AddSprite(engine::Object& parent, std::string name, engine::Sprite sprite, LevelOrder order);
