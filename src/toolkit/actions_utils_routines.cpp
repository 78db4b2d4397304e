#include "engine/core/time.h"
#include "toolkit/actions_utils.h"

using namespace engine;

namespace EngineUtils {
namespace {

// Calls `show` once a step with the share of the time that has passed, and at last with exactly 1.
Task OverSeconds(OwnerRef target, float seconds, Wait (*nextStep)(), std::function<void(float)> show) {
  for (float elapsed = 0; target && elapsed < seconds;) {
    show(elapsed / seconds);
    elapsed += Time::Delta();
    co_await nextStep();
  }
  if (target) show(1);
}

template <class T>
T Between(const T& start, const T& end, float share) {
  return share == 1 ? end : Lerp(start, end, share);
}

// `field` belongs to `target`.
template <class T>
Task ChangeField(const Tracked& target, T& field, T end, float seconds, Wait (*nextStep)()) {
  return OverSeconds(target, seconds, nextStep,
                     [&field, start = field, end](float share) { field = Between(start, end, share); });
}

}  // namespace

Task ActionsUtils::MoveOverSeconds(Ref<Object> objectToMove, Vec2 end, float seconds) {
  if (!objectToMove) co_return;
  const Vec2 start = objectToMove->Position();
  co_await OverSeconds(objectToMove, seconds, EndOfFrame,
                       [&](float share) { objectToMove->SetPosition(Between(start, end, share)); });
}

Task ActionsUtils::MoveOverSpeed(Ref<Object> objectToMove, Vec2 end, float speed) {
  while (objectToMove) {
    const Vec2 way = end - objectToMove->Position();
    const float step = speed * Time::Delta();
    // Ends on the move that lands rather than on a later test for arrival: read back through a parent's transform,
    // the goal may come out a hair away from `end`, and such a test might never pass.
    if (length(way) <= step) co_return objectToMove->SetPosition(end);
    objectToMove->SetPosition(objectToMove->Position() + normalize(way) * step);
    co_await EndOfFrame();
  }
}

Task ActionsUtils::MoveOverSecondsByRectTransform(Ref<Object> objectToMove, Vec2 end, float seconds) {
  if (!objectToMove) co_return;
  RectTransform& rect = objectToMove->Rect();
  co_await ChangeField(rect, rect.anchoredPosition, end, seconds, EndOfFrame);
}

Task ActionsUtils::ScaleOverSeconds(Ref<Object> objectToScale, Vec2 scaleTo, float seconds) {
  if (objectToScale) co_await ChangeField(*objectToScale, objectToScale->localScale, scaleTo, seconds, EndOfFrame);
}

Task ActionsUtils::RotateOverSeconds(Ref<Object> objectToRotate, float z, float seconds) {
  if (!objectToRotate) co_return;
  float& rotation = objectToRotate->localRotation;
  // The same angle, written so that it lies within half a turn of the goal.
  rotation = z - ShortestTurn(rotation, z);
  co_await ChangeField(*objectToRotate, rotation, z, seconds, EndOfFrame);
}

Task ActionsUtils::ChangeColorOverTime(Ref<Drawable> image, Color end, float duration) {
  if (image) co_await ChangeField(*image, image->color, end, duration, NextFrame);
}

Task ActionsUtils::ChangeColorOverTime(Ref<Object> object, Color end, float duration) {
  if (object) co_await ChangeColorOverTime(object->Get<SpriteRenderer>(), end, duration);
}

Task ActionsUtils::FadeOverTime(Ref<Drawable> image, float opacity, float duration) {
  if (image) co_await ChangeColorOverTime(image, image->color.WithAlpha(opacity), duration);
}

Task ActionsUtils::FadeOverTime(Ref<Object> image, float opacity, float duration) {
  if (image) co_await FadeOverTime(image->Get<SpriteRenderer>(), opacity, duration);
}

Task ActionsUtils::ActionWrong(Ref<Component> runner, Ref<Object> obj) {
  struct Turn {
    float degrees, seconds;
  };
  static constexpr Turn kWobble[] = {{15, 0.1f}, {-15, 0.2f}, {15, 0.2f}, {0, 0.1f}};
  if (!obj) co_await NextFrame();
  for (const Turn& turn : kWobble) {
    if (runner) runner->StartRoutine(RotateOverSeconds(obj, turn.degrees, turn.seconds));
    co_await Seconds(turn.seconds);
  }
}

}  // namespace EngineUtils
