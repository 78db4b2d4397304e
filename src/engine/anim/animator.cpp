/*
 * Plays one clip at a time by passing its curves' values to the object. SetTrigger only notes
 * which clip is wanted; LateUpdate takes the note over, moves the time on and poses the object.
 */
#include "engine/anim/animator.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
  const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
  if (clip == clips.end()) return log::Fault("{} has no clip for the trigger \"{}\"", GetObject().Path(), name);
  _triggered = size_t(clip - clips.begin());
}

void Animator::LateUpdate() {
  if (_triggered) {
    _current = std::exchange(_triggered, std::nullopt);
    _time = 0;
  } else if (_current) {
    _time += Time::Delta();
  } else {
    return;
  }
  const AnimationClip& clip = clips.at(*_current);
  // The clip is dropped before its last pose is set, and the time is capped for that pose: with a
  // length of 0.5 and a time of 0.52, the curves are read at 0.5.
  if (_time >= clip.length) _current.reset();
  for (const auto& track : clip.tracks) track.set(GetObject(), track.curve.Evaluate(std::min(_time, clip.length)));
}

}  // namespace engine
