#pragma once

namespace engine::Random {

// From `min` up to but not including `end`; `min` when the range is empty.
int Range(int min, int end);
float Range(float min, float max);

}  // namespace engine::Random
