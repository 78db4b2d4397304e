/*
 * Draws a sprite or a plain block of colour in a UI rectangle, as a quad, a partly filled bar, a
 * sector or a rounded shape. Draw first fits the rectangle to the sprite's proportions if asked,
 * then picks one of these shapes. The sector and the rounded shape build their own triangles,
 * taking position, colour and texture coordinates from VertexAt, while the other two leave that to
 * the painter.
 */
#include "engine/render/image.h"

#include <array>

namespace engine {
namespace {

constexpr int kStepsPerCorner = 10;

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = GetObject().Rect();
  // Brings the anchors together, so that sizeDelta alone gives the size.
  rect.anchorMax = rect.anchorMin;
  rect.sizeDelta = sprite.Size();
}

float Image::PreferredWidth() { return sprite.Size().x; }
float Image::PreferredHeight(float) { return sprite.Size().y; }

void Image::Draw(Painter& painter) {
  if (color.a <= 0 || painter.Area().IsEmpty()) return;
  const Rect rect = Fitted(painter.Area());
  // A fill takes precedence over rounded corners: an image with both is drawn with square ones.
  if (fill == Fill::Radial) return DrawSector(painter, rect);
  if (fill != Fill::None) return DrawBar(painter, rect, fill == Fill::Horizontal ? kHorizontal : kVertical);
  if (corners != CornerRadii{}) return DrawRounded(painter, rect);
  painter.Quad(sprite, rect, color);
}

Rect Image::Fitted(const Rect& area) const {
  if (!preserveAspect || !sprite) return area;
  // A 50x50 sprite in a 200x100 area has ratios 4 and 2 and becomes 100x100. The pivot shares out
  // the 100 units left over: at 0.5 the picture starts 50 units in.
  const Vec2 ratio = area.Size() / sprite.Size();
  const Vec2 size = sprite.Size() * std::min(ratio.x, ratio.y);
  return Rect::Sized(area.min + (area.Size() - size) * GetObject().Rect().pivot, size);
}

Vertex Image::VertexAt(const Rect& rect, Vec2 point, float opacity) const {
  // The faded rim of a rounded shape reaches half a pixel beyond the rectangle; clamping keeps it
  // from sampling outside the sprite.
  const Vec2 share = glm::clamp((point - rect.min) / rect.Size(), 0.f, 1.f);
  return {point, color.WithAlpha(color.a * opacity).ToBytes(), sprite.Uv(share)};
}

// The same part cuts both the rectangle and the sprite, so the picture is uncovered and not
// squeezed. An amount of 0.25 keeps 0 to 0.25 of the axis, or 0.75 to 1 when reversed.
void Image::DrawBar(Painter& painter, const Rect& rect, Axis axis) const {
  Rect part{{0, 0}, {1, 1}};
  (fillReversed ? part.min : part.max)[axis] = fillReversed ? 1 - Clamp01(fillAmount) : Clamp01(fillAmount);
  painter.Quad(sprite, {rect.At(part.min), rect.At(part.max)}, color, part);
}

void Image::DrawSector(Painter& painter, const Rect& rect) const {
  const auto onEdge = [&](float turned) {
    // Angles grow counterclockwise and 90 points up, so subtracting turns clockwise from the top.
    // Dividing by the larger component then pushes the point out to the border: 45 degrees lands
    // exactly on a corner.
    const Vec2 direction = Direction(fillReversed ? 90 + turned : 90 - turned);
    return VertexAt(rect, rect.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  constexpr std::array kTriangle{0, 1, 2};
  // One triangle per eighth of a turn, so that no triangle cuts a corner of the rectangle.
  const float sweep = 360 * Clamp01(fillAmount);
  // An amount of 0.3 sweeps 108 degrees, in slices of 0 to 45, 45 to 90 and 90 to 108. An amount
  // of 0 draws nothing.
  for (int from = 0; float(from) < sweep; from += 45) {
    const Vertex slice[] = {VertexAt(rect, rect.Center()), onEdge(float(from)),
                            onEdge(std::min(float(from + 45), sweep))};
    painter.Triangles(sprite.texture.get(), slice, kTriangle);
  }
}

// A fan from the centre, with a rim one pixel wide that fades out to smooth the edge.
void Image::DrawRounded(Painter& painter, const Rect& rect) const {
  const float halfPixel = 0.5f / painter.PixelsPerUnit();
  const float largest = std::min(rect.Width(), rect.Height()) / 2;
  const std::pair<Vec2, float> counterClockwise[] = {{kTopRight, corners.topRight},
                                                     {kTopLeft, corners.topLeft},
                                                     {kBottomLeft, corners.bottomLeft},
                                                     {kBottomRight, corners.bottomRight}};
  std::vector<Vertex> vertices;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const auto [corner, wanted] = counterClockwise[quarter];
    // In a 100x40 rectangle a wanted radius of 50 becomes 20, so that corners cannot overlap. The
    // lower bound keeps the inner ring's radius from going negative.
    const float radius = std::max(std::min(wanted, largest), halfPixel);
    const Vec2 center = rect.Grown(-radius).At(corner);
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const Vec2 direction = Direction(90 * (float(quarter) + float(step) / kStepsPerCorner));
      vertices.push_back(VertexAt(rect, center + direction * (radius - halfPixel)));
      vertices.push_back(VertexAt(rect, center + direction * (radius + halfPixel), 0));
    }
  }
  const int middle = int(vertices.size());
  vertices.push_back(VertexAt(rect, rect.Center()));

  std::vector<int> indices;
  for (int inner = 0; inner < middle; inner += 2) {
    const int next = (inner + 2) % middle;
    // Even vertices form the solid inner ring and odd ones the transparent outer ring. A step adds
    // one triangle to the centre and two across the rim. With 88 ring vertices, the step from 86
    // wraps round to 0 and closes the shape.
    indices.insert(indices.end(), {middle, inner, next, inner, inner + 1, next + 1, next + 1, next, inner});
  }
  painter.Triangles(sprite.texture.get(), vertices, indices);
}

}  // namespace engine
