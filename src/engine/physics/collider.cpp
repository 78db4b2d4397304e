/*
 * Tests collider shapes against points and against each other. A point is taken into the object's
 * space and given to the exact shape, while two colliders are compared by their outlines in the
 * world. Enabling and disabling keeps the physics system's list current.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// Only outlines use this. Their corners stand 11.25 degrees apart, so the middle of each side lies
// about 0.5% of the radius inside the true circle.
constexpr int kCircleCorners = 32;

// The sign of a cross product tells the side. A point exactly on the line counts as not left.
bool OnOppositeSides(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
  const auto isLeft = [&](Vec2 p) { return (to.x - from.x) * (p.y - from.y) > (to.y - from.y) * (p.x - from.x); };
  return isLeft(a) != isLeft(b);
}

template <class Test>
int CountEdges(const std::vector<Vec2>& outline, Test test) {
  int count = 0;
  for (size_t i = 0; i < outline.size(); ++i) count += test(outline[i], outline[(i + 1) % outline.size()]) ? 1 : 0;
  return count;
}

// Counts the edges to the right of the point; an odd count means inside. In a square from (0, 0)
// to (2, 2), the point (1, 1) passes only the edge at x = 2. A level edge fails the first test,
// which keeps the division from being by zero.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
  const auto passesOnTheRight = [point](Vec2 a, Vec2 b) {
    return (a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
  };
  return CountEdges(outline, passesOnTheRight) % 2 == 1;
}

bool OutlinesCross(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
  const auto crossesSecond = [&](Vec2 a, Vec2 b) {
    return CountEdges(second,
                      [&](Vec2 c, Vec2 d) { return OnOppositeSides(a, b, c, d) && OnOppositeSides(c, d, a, b); });
  };
  return CountEdges(first, crossesSecond) > 0;
}

}  // namespace

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  const Affine toWorld = GetObject().LocalToWorld();
  // An object scaled to zero has no inverse and covers no point.
  return toWorld.IsInvertible() && Contains(toWorld.Inverse().Point(worldPoint) - offset);
}

bool Collider::Touches(const Collider& other) const {
  const std::vector<Vec2> mine = WorldOutline(), theirs = other.WorldOutline();
  if (mine.empty() || theirs.empty()) return false;
  // Outlines that do not cross are either apart or one within the other, so one corner of each
  // settles the rest.
  return Encloses(mine, theirs.front()) || Encloses(theirs, mine.front()) || OutlinesCross(mine, theirs);
}

Rect Collider::Bounds() const {
  const std::vector<Vec2> outline = WorldOutline();
  // Starts at a real corner, so that the world's origin is not drawn into the box.
  Rect bounds = Rect::Sized(outline.empty() ? GetObject().Position() : outline.front(), {});
  for (const Vec2 corner : outline) bounds = bounds.Union({corner, corner});
  return bounds;
}

std::vector<Vec2> Collider::WorldOutline() const {
  const Affine toWorld = GetObject().LocalToWorld();
  if (!toWorld.IsInvertible()) return {};
  std::vector<Vec2> outline = Outline();
  for (Vec2& corner : outline) corner = toWorld.Point(corner + offset);
  return outline;
}

void Collider::Enabled() { Service<PhysicsSystem>().colliders.push_back(this); }
void Collider::Disabled() { std::erase(Service<PhysicsSystem>().colliders, this); }

std::vector<Vec2> CircleCollider::Outline() const {
  std::vector<Vec2> outline;
  for (int i = 0; i < kCircleCorners; ++i) {
    const float angle = Radians(360.f * float(i) / kCircleCorners);
    outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return outline;
}

std::vector<Vec2> BoxCollider::Outline() const {
  const Rect box = Rect::Around({}, size);
  return {box.At(kBottomLeft), box.At(kBottomRight), box.At(kTopRight), box.At(kTopLeft)};
}

bool PolygonCollider::Contains(Vec2 point) const { return Encloses(points, point); }

}  // namespace engine
