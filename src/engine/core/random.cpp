/*
 * Draws numbers from a Mersenne Twister that takes its seed from the settings, or from the random
 * device when they have none.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/service.h"
#include "engine/core/settings.h"

namespace engine::Random {
namespace {

struct Generator {
  std::mt19937 bits{Settings::Current().seed ? *Settings::Current().seed : std::random_device()()};
};

}  // namespace

int Range(int min, int end) {
  // The distribution includes both bounds, so Range(0, 3) gives 0, 1 or 2.
  return end <= min ? min : std::uniform_int_distribution(min, end - 1)(Service<Generator>().bits);
}

float Range(float min, float max) {
  return min + (max - min) * std::uniform_real_distribution<float>()(Service<Generator>().bits);
}

}  // namespace engine::Random
