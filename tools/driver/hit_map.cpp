#include "driver/hit_map.h"

#include "engine/core/screen.h"
#include "engine/device/alerts.h"

using namespace engine;

namespace {

constexpr int kGridPixels = 8;
// A point on an object's edge, or within rounding of it, may miss it once it is reported and pressed: a point counts
// only when the points this far around it reach the object too.
constexpr float kFirmPixels = 1;

}  // namespace

std::optional<Vec2> HitMap::Nearest(const Object& object, Vec2 wanted) {
  if (Alerts::Current()) return std::nullopt;
  if (IsFirm(object, wanted)) return wanted;
  if (_pointsByTarget.empty()) Survey();

  std::optional<Vec2> nearest;
  for (const auto& [target, points] : _pointsByTarget) {
    if (!target || !target->IsUnder(object)) continue;
    for (const Vec2 point : points) {
      const bool isNearer = !nearest || distance(point, wanted) < distance(*nearest, wanted);
      if (isNearer && IsFirm(object, point)) nearest = point;
    }
  }
  return nearest;
}

bool HitMap::IsFirm(const Object& object, Vec2 point) const {
  const auto reaches = [&](Vec2 near) {
    const Object* target = Target(near);
    return target && target->IsUnder(object);
  };
  constexpr float d = kFirmPixels;
  return reaches(point) && reaches(point + Vec2(d, 0)) && reaches(point - Vec2(d, 0)) && reaches(point + Vec2(0, d)) &&
         reaches(point - Vec2(0, d));
}

const Object* HitMap::Target(Vec2 point) const {
  return Rect{{}, Screen::Size()}.Contains(point) ? _presses.At(point) : nullptr;
}

void HitMap::Survey() {
  for (int y = kGridPixels / 2; y < int(Screen::Height()); y += kGridPixels) {
    for (int x = kGridPixels / 2; x < int(Screen::Width()); x += kGridPixels) {
      _pointsByTarget[Target(Vec2(x, y))].emplace_back(x, y);
    }
  }
}
