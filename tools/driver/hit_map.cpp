#include "driver/hit_map.h"

#include "engine/core/screen.h"
#include "engine/device/alerts.h"

using namespace engine;

namespace {

constexpr int kGridPixels = 8;

}  // namespace

std::optional<Vec2> HitMap::Nearest(const Object& object, Vec2 wanted) {
  if (Alerts::Current()) return std::nullopt;
  if (const Object* target = Target(wanted); target && target->IsUnder(object)) return wanted;
  if (_pointsByTarget.empty()) Survey();

  std::optional<Vec2> nearest;
  for (const auto& [target, points] : _pointsByTarget) {
    if (!target || !target->IsUnder(object)) continue;
    for (const Vec2 point : points) {
      if (!nearest || distance(point, wanted) < distance(*nearest, wanted)) nearest = point;
    }
  }
  return nearest;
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
