#pragma once

#include "engine/render/drawable.h"

namespace engine {

struct CornerRadii {
  float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

  static constexpr CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
  bool operator==(const CornerRadii&) const = default;
};

// A picture in a UI rectangle; without a sprite, a block of colour.
class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from the top; `fillReversed` starts from the other end.
  enum class Fill { None, Horizontal, Vertical, Radial };

  Sprite sprite;
  bool preserveAspect = false;
  CornerRadii corners;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillReversed = false;

  Image() = default;
  explicit Image(Sprite picture, Color tint = kWhite) : sprite(std::move(picture)) { color = tint; }
  explicit Image(Color block) { color = block; }

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(Painter& painter) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  Rect Fitted(const Rect& area) const;
  Vertex VertexAt(const Rect& rect, Vec2 point, float opacity = 1) const;
  void DrawBar(Painter& painter, const Rect& rect, Axis axis) const;
  void DrawSector(Painter& painter, const Rect& rect) const;
  void DrawRounded(Painter& painter, const Rect& rect) const;
};

}  // namespace engine
