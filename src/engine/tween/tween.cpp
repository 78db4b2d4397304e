/*
 * Tweens and sequences are handles on a shared Timeline, which holds the state. Changes go through
 * Change, which skips an empty or dead timeline and returns the handle for chaining. A sequence
 * takes tweens as members of its own timeline, and its clock then drives them in place of
 * TweenPlayer. Insert reads a member's delay and length once, so they have to be set before the
 * tween is added.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/timeline.h"

namespace engine {

Tween Tween::Change(const std::function<void(Timeline&)>& change) const {
  // A callback that the change runs may overwrite this handle.
  const Tween self = *this;
  if (self.IsActive()) change(*self._timeline);
  return self;
}

Tween Tween::Ease(Easing easing) const {
  return Change([&](Timeline& t) { t.easing = easing; });
}

Tween Tween::Owner(const Tracked& owner) const {
  return Change([&](Timeline& t) { t.owner = owner; });
}

Tween Tween::Delay(float seconds) const {
  return Change([&](Timeline& t) { t.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
  return Change([&](Timeline& t) {
    // LoopAt takes loops - 1 as the last loop, so a count of 0 becomes 1.
    t.loops = count < 0 ? kEndless : std::max(count, 1);
    t.loopType = type;
  });
}

Tween Tween::Relative() const {
  return Change([](Timeline& t) { t.relative = true; });
}

Tween Tween::AutoKill(bool kill) const {
  return Change([&](Timeline& t) { t.autoKill = kill; });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return Change([&](Timeline& t) { t.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
  return Change([](Timeline& t) { t.playing = false; });
}

Tween Tween::PlayBackwards() const {
  return Change([](Timeline& t) {
    t.backwards = true;
    // At position 0 there is nothing to play back, so it stops at once.
    t.playing = t.position > 0;
    t.complete = false;
  });
}

// A sequence shows its start again, even where something else has moved its targets while it rested there.
Tween Tween::Restart() const {
  return Change([](Timeline& t) {
    // A single tween at 0 is left alone: seeking could run `begin` and read the start value before
    // the delay has passed.
    if (t.position > 0 || !t.begin) t.Seek(0, false);
    t.delayServed = 0;
    t.backwards = t.complete = false;
    t.playing = true;
  });
}

Tween Tween::SmoothRewind() const {
  const auto toFirstLoop = [](Timeline& t) {
    if (t.position <= t.loopSeconds || t.loopSeconds <= 0) return;
    // Moves to the point of the first loop that looks the same. With loops of 2 seconds, 5 becomes
    // 1, and 3.5 in a yoyo becomes 0.5. Rounding up and subtracting 1 counts 4 as the end of the
    // second loop, not the start of the third.
    const float loop = std::ceil(t.position / t.loopSeconds) - 1;
    const float within = t.position - loop * t.loopSeconds;
    t.position = t.loopType == LoopType::Yoyo && int(loop) % 2 == 1 ? t.loopSeconds - within : within;
  };
  return Change(toFirstLoop).PlayBackwards();
}

void Tween::Goto(float seconds, bool andPlay) const {
  Change([&](Timeline& t) {
    // Runs no callbacks, and does not kill the tween at its end even with autoKill.
    t.Seek(seconds, false);
    t.playing = andPlay;
  });
}

void Tween::Complete() const {
  Change([](Timeline& t) {
    if (t.loops == kEndless) return;
    // Set before Seek, whose onComplete may restart the tween; a restart also clears `complete`,
    // which spares it from autoKill.
    t.playing = t.backwards = false;
    t.Seek(t.Length(), true);
    if (t.complete && t.autoKill) t.killed = true;
  });
}

void Tween::Kill(bool complete) const {
  const Tween self = *this;
  if (complete) self.Complete();
  self.Change([](Timeline& t) { t.killed = true; });
}

float Tween::TimeScale() const { return _timeline ? _timeline->timeScale : 1; }

void Tween::SetTimeScale(float scale) const {
  Change([&](Timeline& t) { t.timeScale = scale; });
}

bool Tween::IsActive() const { return _timeline && _timeline->IsAlive(); }
bool Tween::IsPlaying() const { return IsActive() && _timeline->playing; }
bool Tween::IsComplete() const { return _timeline && _timeline->complete; }
float Tween::Position() const { return _timeline ? _timeline->position : 0; }
float Tween::Duration() const { return _timeline ? _timeline->Length() : 0; }

Wait Tween::operator co_await() const {
  // A tween killed early ends the wait too.
  return Until([self = *this] { return !self.IsActive() || self.IsComplete(); });
}

Wait Tween::Rewound() const {
  return Until([self = *this] { return !self.IsActive() || self.Position() <= 0; });
}

Sequence Sequence::Append(const Tween& tween) const {
  // Set before joining, so that this tween and later joins start together at the sequence's
  // present end.
  Change([](Timeline& t) { t.lastAppendStart = t.loopSeconds; });
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(IsActive() ? _timeline->lastAppendStart : 0, tween); }

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  Change([&](Timeline& t) {
    if (!tween.IsActive()) return;
    Timeline& member = *tween._timeline;
    member.inSequence = true;
    // An endless member would make the sequence infinitely long.
    if (member.loops == kEndless) member.loops = 1;
    // Seek knows no delay, so it becomes part of the start: inserted at 1 with a delay of 0.5 and
    // a length of 2, a member ends at 3.5.
    const float start = seconds + member.delay;
    // Members with equal starts keep the order in which they were added.
    t.members.insert(std::ranges::upper_bound(t.members, start, {}, &Timeline::Member::start),
                     {start, tween._timeline});
    t.loopSeconds = std::max(t.loopSeconds, start + member.Length());
  });
  return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
  return InsertCallback(IsActive() ? _timeline->loopSeconds : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(float seconds, Callback<> callback) const {
  // A timeline of zero length completes as soon as the sequence's clock reaches it, which runs the
  // callback.
  return Insert(seconds, Tween(std::make_shared<Timeline>()).OnComplete(std::move(callback)));
}

}  // namespace engine
