#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

// The turn, between -180 and 180 degrees, that leads from one angle to the other.
inline float ShortestTurn(float from, float to) { return std::remainder(to - from, 360.f); }

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Sized(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // The point at the given shares of width and height: (0, 0) is `min`, (1, 1) is `max`.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

// A move, rotation and scale in the plane.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // A transform scaled to nothing has no inverse; it gives one that maps everything to the origin.
  Affine Inverse() const;
  bool IsInvertible() const { return std::isnormal(Determinant()); }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

}  // namespace engine
