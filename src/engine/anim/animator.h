#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/component.h"

namespace engine {

struct AnimationClip {
  struct Track {
    Curve curve;
    // Is given the animator's object and the curve's value.
    std::function<void(Object&, float)> set;
  };

  std::string name;
  // In seconds.
  float length = 0;
  std::vector<Track> tracks;
};

// A state machine whose states are clips: a trigger starts the clip of the same name, from any state. It runs in
// scaled time and only while enabled, and leaves the object as the last frame posed it.
//
//   animator.clips.push_back({"Pop", 0.5f, {{{{0, 0}, {0.5f, 1, OutBack}}, &Object::SetScale}}});
//   animator.SetTrigger("Pop");
class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;

  // The trigger waits for the next frame in which the animator runs. A later one replaces it.
  void SetTrigger(std::string_view name);
  bool IsPlaying() const { return _current.has_value(); }

 protected:
  // Late, so that a trigger fired during a frame shows in that frame.
  void LateUpdate() override;

 private:
  std::optional<size_t> _triggered;
  std::optional<size_t> _current;
  float _time = 0;
};

}  // namespace engine
