#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Colours at rising positions from 0 to 1, blended in between. Without keys it is white.
struct ColorGradient {
  struct Key {
    float position;
    engine::Color color;
  };

  std::vector<Key> keys;

  engine::Color Evaluate(float position) const {
    if (keys.empty()) return engine::kWhite;
    const auto after = std::ranges::upper_bound(keys, position, {}, &Key::position);
    if (after == keys.begin()) return keys.front().color;
    if (after == keys.end()) return keys.back().color;
    const Key& before = after[-1];
    return engine::Lerp(before.color, after->color, (position - before.position) / (after->position - before.position));
  }
};
