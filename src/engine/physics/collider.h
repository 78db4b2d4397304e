#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

// A shape in its object's own space. It is found by queries, presses and contacts while it is active and enabled.
class Collider : public Component {
 public:
  Vec2 offset{};
  // Two colliders report a contact when at least one of them is a trigger.
  bool isTrigger = false;

  bool OverlapPoint(Vec2 worldPoint) const;
  bool Touches(const Collider& other) const;
  // The upright box around it, in the world.
  Rect Bounds() const;

 protected:
  void Enabled() override;
  void Disabled() override;
  // Both are relative to `offset`.
  virtual std::vector<Vec2> Outline() const = 0;
  virtual bool Contains(Vec2 point) const = 0;

 private:
  std::vector<Vec2> WorldOutline() const;
};

class CircleCollider : public Collider {
 public:
  float radius;

  explicit CircleCollider(float circleRadius = 0.5f) : radius(circleRadius) {}

 protected:
  std::vector<Vec2> Outline() const override;
  bool Contains(Vec2 point) const override { return length(point) <= radius; }
};

class BoxCollider : public Collider {
 public:
  Vec2 size;

  explicit BoxCollider(Vec2 boxSize = {1, 1}) : size(boxSize) {}

 protected:
  std::vector<Vec2> Outline() const override;
  bool Contains(Vec2 point) const override { return Rect::Around({}, size).Contains(point); }
};

// One closed outline, which may be concave.
class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;

  explicit PolygonCollider(std::vector<Vec2> corners = {}) : points(std::move(corners)) {}

 protected:
  std::vector<Vec2> Outline() const override { return points; }
  bool Contains(Vec2 point) const override;
};

// For the components beside a collider. Called on both sides, once, when a trigger contact starts.
class ITriggerHandler {
 public:
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  ~ITriggerHandler() = default;
};

}  // namespace engine
