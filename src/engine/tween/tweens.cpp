/*
 * Turns getters, setters and end values into animations. A factory here hands Start a begin
 * function, either straight or through To, Field or Turn. That function reads the start value when
 * it is run, and returns a second one that applies a share of the way. The timelines lie in the
 * shared TweenPlayer, which Kill, IsTweening and Count search or measure. The lambdas keep
 * references to the object and its fields, so its tweens must have that object as their target and
 * die with it.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/timeline.h"

namespace engine::tween {
namespace {

Tween Turn(Object& object, float degrees, float seconds, std::function<float()> get, std::function<void(float)> set) {
  return detail::Start(object, seconds, [=](bool relative) -> Timeline::Apply {
    const float from = get();
    const float turn = relative ? degrees : ShortestTurn(from, degrees);
    // An absolute turn ends on the exact angle asked for. From 350 to 10 it turns by 20 and would
    // stop at 370, so the last step sets 10 instead.
    return [=](float share) { set(share == 1 && !relative ? degrees : from + turn * share); };
  });
}

// Returns handles with shared pointers of their own, so a caller can kill them without walking the
// player's list while it changes. A timeline with the same object as owner and target is listed
// once.
std::vector<Tween> TweensOf(const Tracked& ownerOrTarget) {
  std::vector<Tween> tweens;
  for (const auto& timeline : Service<TweenPlayer>().Alive()) {
    if (timeline->owner == &ownerOrTarget || timeline->target == &ownerOrTarget) tweens.emplace_back(timeline);
  }
  return tweens;
}

}  // namespace

Tween detail::Start(const Tracked& target, float seconds, Timeline::Begin begin) {
  const auto timeline = Service<TweenPlayer>().Add();
  timeline->target = target;
  // A negative duration counts as 0.
  timeline->loopSeconds = std::max(seconds, 0.f);
  timeline->begin = std::move(begin);
  return Tween(timeline);
}

Tween Scale(Ref<Object> object, Vec2 scale, float seconds) {
  return Field(*object, object->localScale, scale, seconds);
}
Tween Scale(Ref<Object> object, float scale, float seconds) { return Scale(std::move(object), Vec2(scale), seconds); }

Tween Move(Ref<Object> object, Vec2 worldPosition, float seconds) {
  // The setter goes through the object for every step, because a world position depends on the
  // parents as well.
  const auto set = [object](Vec2 position) { object->SetPosition(position); };
  return To(*object, std::bind_front(&Object::Position, &*object), set, worldPosition, seconds);
}

Tween LocalMove(Ref<Object> object, Vec2 localPosition, float seconds) {
  const auto set = [object](Vec2 position) { object->SetLocalPosition(position); };
  return To(*object, std::bind_front(&Object::LocalPosition, &*object), set, localPosition, seconds);
}

Tween AnchorMove(Ref<Object> object, Vec2 anchoredPosition, float seconds) {
  return Field(*object, object->Rect().anchoredPosition, anchoredPosition, seconds);
}

Tween LocalMove(Ref<Object> object, Axis axis, float to, float seconds) {
  const auto get = [object, axis] { return object->LocalPosition()[axis]; };
  const auto set = [object, axis](float value) {
    // Reads the position afresh at each step and replaces one coordinate, so what others did to
    // the other one since the last step survives.
    Vec2 position = object->LocalPosition();
    position[axis] = value;
    object->SetLocalPosition(position);
  };
  return To(*object, get, set, to, seconds);
}

Tween AnchorMove(Ref<Object> object, Axis axis, float to, float seconds) {
  return Field(*object, object->Rect().anchoredPosition[axis], to, seconds);
}

Tween BlendableMove(Ref<Object> object, Vec2 worldOffset, float seconds) {
  return detail::Start(*object, seconds, [=](bool) -> Timeline::Apply {
    // Remembers the share already applied and adds just the difference. With an offset of 10,
    // shares of 0.3 and then 0.5 add 3 and 2, and going back to 0.2 takes 3 away. No start
    // position is kept, and being relative changes nothing.
    return [=, applied = 0.f](float share) mutable {
      object->SetPosition(object->Position() + worldOffset * (share - std::exchange(applied, share)));
    };
  });
}

Tween LocalJump(Ref<Object> object, Vec2 localPosition, float height, int jumps, float seconds) {
  return detail::Start(*object, seconds, [=](bool relative) -> Timeline::Apply {
    const Vec2 from = object->LocalPosition();
    const Vec2 to = relative ? from + localPosition : localPosition;
    return [=](float share) {
      // The fraction is the progress within one jump, and 4 * f * (1 - f) is a parabola from 0
      // over 1 back to 0. With 2 jumps, a share of 0.25 is the top of the first. At a share of 1
      // the fraction is 0, so the object lands on its goal.
      const float flight = glm::fract(share * float(jumps));
      object->SetLocalPosition(Lerp(from, to, share) + Vec2(0, 4 * height * flight * (1 - flight)));
    };
  });
}

Tween LocalRotate(Ref<Object> object, float degrees, float seconds) {
  const auto set = [object](float angle) { object->localRotation = angle; };
  return Turn(
      *object, degrees, seconds, [object] { return object->localRotation; }, set);
}

Tween Rotate(Ref<Object> object, float degrees, float seconds) {
  const auto set = [object](float angle) { object->SetRotation(angle); };
  return Turn(*object, degrees, seconds, std::bind_front(&Object::Rotation, &*object), set);
}

Tween Resize(Ref<Object> object, Vec2 sizeDelta, float seconds) {
  return Field(*object, object->Rect().sizeDelta, sizeDelta, seconds);
}

Tween TimeScale(const Tween& other, float scale, float seconds) {
  const auto set = [other](float value) { other.SetTimeScale(value); };
  // A Tween is not Tracked, so the player serves as target. Killing by the other tween's target
  // therefore does not find this one, unless it is given that owner.
  return To(Service<TweenPlayer>(), std::bind_front(&Tween::TimeScale, other), set, scale, seconds);
}

Sequence NewSequence() {
  const auto timeline = Service<TweenPlayer>().Add();
  // Linear, so that the members' own easing is not bent a second time by the clock they share.
  timeline->easing = Linear;
  return Sequence(timeline);
}

void Kill(const Tracked& ownerOrTarget, bool complete) {
  // Completing a tween can run callbacks that kill others on the list; their handles then ignore
  // the call.
  for (const Tween& tween : TweensOf(ownerOrTarget)) tween.Kill(complete);
}

bool IsTweening(const Tracked& ownerOrTarget) {
  return std::ranges::any_of(TweensOf(ownerOrTarget), &Tween::IsPlaying);
}

int Count() { return int(Service<TweenPlayer>().Alive().size()); }

}  // namespace engine::tween
