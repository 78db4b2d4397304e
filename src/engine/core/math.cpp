/*
 * Builds, measures and inverts plane transforms held as two axis vectors and an origin.
 */
#include "engine/core/math.h"

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sin = std::sin(Radians(degrees));
  const float cos = std::cos(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  // A 2 by 1 rectangle turned 90 degrees has the axes (0, 1) and (-1, 0), so its box measures (0,
  // 2) + (1, 0) = (1, 2).
  return Rect::Around(Point(rect.Center()), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
}

Affine Affine::Inverse() const {
  if (!IsInvertible()) return {{}, {}, {}};
  Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant(), {}};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace engine
