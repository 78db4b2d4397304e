#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

// All that the mixer is told about one playing of a clip. It is a copy, so it can cross to the mixer's thread.
struct VoiceState {
  enum class Phase { kPlaying, kPaused, kEnded, kStopped };

  struct Placement {
    Vec2 fromListener;
    float minDistance;
    float maxDistance;
  };

  std::shared_ptr<const std::string> ogg;
  Phase phase = Phase::kPlaying;
  double seconds = 0;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  int priority = 0;
  std::optional<Placement> placement;  // None for a two-dimensional sound.

  bool IsOver() const { return phase == Phase::kEnded || phase == Phase::kStopped; }
};

// By the number of the playing, which is never used again.
using VoiceStates = std::map<int, VoiceState>;

}  // namespace engine
