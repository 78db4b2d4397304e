#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"

namespace engine {
namespace {

// Keeps a tween of a whole number of frames from gaining one through rounding.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

float Timeline::Length() const {
  return loops == kEndless ? std::numeric_limits<float>::infinity() : loopSeconds * float(loops);
}

void Timeline::Advance(float seconds) {
  seconds *= timeScale;
  if (backwards) {
    playing = position > seconds + kTimeSlack;
    return Seek(playing ? position - seconds : 0, false);
  }
  if (delayServed < delay) {
    const float waited = std::min(seconds, delay - delayServed);
    delayServed += waited;
    seconds -= waited;
    if (seconds <= 0) return;
  }
  playing = position + seconds < Length() - kTimeSlack;
  Seek(playing ? position + seconds : Length(), true);
  // A callback may have restarted it.
  if (complete && autoKill) killed = true;
}

void Timeline::Seek(float time, bool withCallbacks) {
  time = std::clamp(time, 0.f, Length());
  const int fromLoop = LoopAt(std::exchange(position, time));
  const int toLoop = LoopAt(time);
  const bool wasComplete = std::exchange(complete, time >= Length());

  for (int loop = fromLoop; loop < toLoop && !members.empty(); ++loop) {
    ShowLoop(loop, 1, withCallbacks);
    if (loopType == LoopType::Restart) ResetMembersAfter(-1, !withCallbacks);
  }
  ShowLoop(toLoop, complete || loopSeconds <= 0 ? 1 : time / loopSeconds - float(toLoop), withCallbacks);
  if (withCallbacks && complete && !wasComplete && IsAlive()) onComplete();
}

int Timeline::LoopAt(float time) const {
  const int loop = loopSeconds > 0 ? int(time / loopSeconds) : 0;
  return loops == kEndless ? loop : std::min(loop, loops - 1);
}

void Timeline::ShowLoop(int loop, float share, bool withCallbacks) {
  const bool onWayBack = loopType == LoopType::Yoyo && loop % 2 == 1;
  const float eased = Evaluate(easing, onWayBack ? 1 - share : share);
  if (!begin) return ShowMembers(eased * loopSeconds, withCallbacks && !onWayBack);
  if (!_apply) _apply = begin(relative);
  _apply(eased);
}

void Timeline::ShowMembers(float time, bool withCallbacks) {
  ResetMembersAfter(time, !withCallbacks);
  // By index and by value: a member's callback may add to the sequence or kill it.
  for (size_t i = 0; i < members.size() && members[i].start <= time && IsAlive(); ++i) {
    const auto [start, member] = members[i];
    const float memberTime = time - start >= member->Length() - kTimeSlack ? member->Length() : time - start;
    const bool isNew = !std::exchange(member->_entered, true);
    // A jump shows every member, in case something else has changed its value since.
    const bool isDue = isNew || !withCallbacks || memberTime != member->position;
    if (member->IsAlive() && isDue) member->Seek(memberTime, withCallbacks);
  }
}

// The latest first, so that a value which several members animate ends at the start of the earliest. Like a jump, it
// also shows again the start of members that were already back there, in case something else has moved them since;
// a member that has never run has no start to show yet.
void Timeline::ResetMembersAfter(float time, bool isJump) {
  for (size_t i = members.size(); i-- > 0 && members[i].start > time;) {
    Timeline& member = *members[i].timeline;
    const bool wasEntered = std::exchange(member._entered, false);
    if (!member.IsAlive() || !(wasEntered || isJump)) continue;
    member.position = 0;
    member.complete = false;
    if (!member.begin) {
      member.ResetMembersAfter(-1, isJump);
    } else if (member._apply) {
      member.ShowLoop(0, 0, false);
    }
  }
}

std::shared_ptr<Timeline> TweenPlayer::Add() { return _timelines.emplace_back(std::make_shared<Timeline>()); }

std::vector<std::shared_ptr<Timeline>> TweenPlayer::Alive() const {
  auto alive = _timelines;
  std::erase_if(alive, [](const auto& timeline) { return !timeline->IsAlive() || timeline->inSequence; });
  return alive;
}

void TweenPlayer::Run(Phase phase) {
  if (phase != Phase::Tweens) return;
  _timelines = Alive();
  // By index: a callback may make tweens, which first run in the next frame.
  for (size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    if (!timeline.playing || !timeline.IsAlive() || timeline.inSequence) continue;
    try {
      timeline.Advance(Time::Delta());
    } catch (const std::exception& error) {
      timeline.killed = true;
      ReportException(timeline.target.Get(), error);
    }
  }
}

}  // namespace engine
