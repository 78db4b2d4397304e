#pragma once

#include "engine/text/text_info.h"
#include "engine/text/text_layout.h"

namespace engine {

// One flat quad around the ink of each visible cluster.
TextInfo MakeQuads(const TextLayout& layout);
// Gives each quad the colour of its tags, or else `color`, whose alpha is left for drawing to apply.
void ColorQuads(TextInfo& info, const TextLayout& layout, Color32 color);

// Carries points of the flat layout to where the characters' quads now are.
class QuadWarp {
 public:
  QuadWarp(const TextLayout& layout, const TextInfo& info) : _layout(layout), _info(info) {}

  // A blank has no quad: it stays where it is, in the colour of its style.
  Vec2 Position(size_t character, Vec2 point) const;
  Color ColorAt(size_t character, Vec2 point) const;
  // Whether straight lines through the character come out bent.
  bool Bends(size_t character) const;

 private:
  Vec2 WithinQuad(size_t character, Vec2 point) const;
  bool JoinsNext(size_t character) const;
  bool HasMoved(size_t character) const;
  float Middle(size_t character) const;

  const TextLayout& _layout;
  const TextInfo& _info;
};

}  // namespace engine
