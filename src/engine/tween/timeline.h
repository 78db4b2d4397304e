#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/tween/tween.h"

namespace engine {

// The state behind a Tween: one animated value, or the members of a sequence.
class Timeline {
 public:
  using Apply = std::function<void(float share)>;
  // Reads the start value and returns what sets the value from then on.
  using Begin = std::function<Apply(bool relative)>;

  struct Member {
    float start;
    std::shared_ptr<Timeline> timeline;
  };

  bool IsAlive() const { return !killed && !target.IsExpired() && !owner.IsExpired(); }
  float Length() const;
  void Advance(float seconds);
  // Shows the state at `time`, passing through everything between here and there.
  void Seek(float time, bool withCallbacks);

  OwnerRef target;
  OwnerRef owner;
  Begin begin;
  // In order of their start.
  std::vector<Member> members;
  float lastAppendStart = 0;
  Callback<> onComplete;

  float loopSeconds = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Easing easing = OutQuad;
  float delay = 0;
  float timeScale = 1;
  bool relative = false;
  bool autoKill = true;

  float position = 0;
  float delayServed = 0;
  bool playing = true;
  bool backwards = false;
  bool complete = false;
  bool killed = false;
  bool inSequence = false;

 private:
  int LoopAt(float time) const;
  void ShowLoop(int loop, float share, bool withCallbacks);
  void ShowMembers(float time, bool withCallbacks);
  void ResetMembersAfter(float time, bool isJump);

  Apply _apply;
  // Of a member: the sequence's clock is at or past its start.
  bool _entered = false;
};

class TweenPlayer : public System {
 public:
  std::shared_ptr<Timeline> Add();
  // A snapshot of the tweens that are alive and not members of a sequence.
  std::vector<std::shared_ptr<Timeline>> Alive() const;
  void Run(Phase phase) override;

 private:
  std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace engine
