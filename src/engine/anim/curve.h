#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/easing.h"

namespace engine {

// A value over time, given by keys in order of time. It holds its first value before the first key and its last after
// the last; two keys at the same time make a jump.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    // Shapes the way from the previous key to this one.
    Easing ease = InOutSine;
  };

  std::vector<Key> keys;

  Curve() = default;
  Curve(std::initializer_list<Key> list) : keys(list) {}

  // A curve without keys gives 0.
  float Evaluate(float time) const;
};

}  // namespace engine
