#include "menu/pack_box_animation.h"

using namespace engine;

namespace {

// The share of `divider` over which the curve of the character's tilt runs.
constexpr float kCurveSpan = 0.4f;

}  // namespace

void PackBoxAnimation::LateUpdate() {
  const float x = BaseRect->GetObject().Position().x;
  const float remoteness = std::abs(x / divider);
  BaseRect->GetObject().SetScale(1 - remoteness);

  const float angle = AngleSpeed * (x + YAngleSpeed * BaseRect->anchoredPosition.y);
  NameRect->GetObject().SetRotation(angle);
  Object& character = SkeletonParent->GetObject();
  character.SetRotation(angle * curve.Evaluate(remoteness / kCurveSpan) * skeletonSpeed);
  character.Child(0).localRotation = 0;

  Name->color = Lerp(Centred, Distant, std::min(std::abs(ColorDistance * x), 1.f));
}
