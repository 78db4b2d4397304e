#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/tween/easing.h"

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
inline constexpr int kEndless = -1;

// A handle to an animation, which plays from the moment it is made (see tweens.h). An empty handle, like that of a
// killed tween, ignores every call. Awaiting it goes on when the tween is complete or killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  Tween Ease(Easing easing) const;
  // The tween dies with its owner, and tween::Kill(owner) finds it.
  Tween Owner(const Tracked& owner) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  // The end value counts from the start value.
  Tween Relative() const;
  // With false, a complete tween stays alive to be restarted or rewound.
  Tween AutoKill(bool kill) const;
  Tween OnComplete(Callback<> callback) const;
  template <class T, class Function>
  Tween OnComplete(T& owner, Function function) const {
    return OnComplete(Callback<>(owner, std::move(function)));
  }

  Tween Pause() const;
  Tween PlayBackwards() const;
  Tween Restart() const;
  // Runs backwards to the start, skipping the loops already played.
  Tween SmoothRewind() const;
  // Jumps to the start and pauses.
  void Rewind() const { Goto(0); }
  // Jumps to a time, clamped to the ends, without callbacks.
  void Goto(float seconds, bool andPlay = false) const;
  // Jumps to the end and runs the callbacks on the way. An endless tween is left alone.
  void Complete() const;
  void Kill(bool complete = false) const;

  float TimeScale() const;
  void SetTimeScale(float scale) const;
  // False once it is killed.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds from the start, over all loops.
  float Position() const;
  float Duration() const;

  Wait operator co_await() const;
  // Goes on when the tween stands at its start or is killed.
  Wait Rewound() const;

 protected:
  friend class Sequence;
  Tween Change(const std::function<void(Timeline&)>& change) const;

  std::shared_ptr<Timeline> _timeline;
};

// Tweens on one clock. A member is played by the sequence alone, and reads its start value when its turn first comes.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float seconds, const Tween& tween) const;
  Sequence AppendCallback(Callback<> callback) const;
  Sequence InsertCallback(float seconds, Callback<> callback) const;
};

}  // namespace engine
