#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

// A sound resource. It stays compressed and is decoded while it plays, so loading one takes next to no time.
// A path gives the same clip for the whole run.
class AudioClip : public Tracked {
 public:
  // `path` has no extension: "sounds/click". A missing or damaged clip is null, and counts as a fault.
  static Ref<AudioClip> Load(std::string_view path);
  // The same for a clip that may well be absent.
  static Ref<AudioClip> Find(std::string_view path);

  // The last segment of the path.
  const std::string name;
  // In seconds.
  const float length;
  const std::shared_ptr<const std::string> ogg;

  AudioClip(std::string clipName, float seconds, std::shared_ptr<const std::string> bytes)
      : name(std::move(clipName)), length(seconds), ogg(std::move(bytes)) {}
};

}  // namespace engine
