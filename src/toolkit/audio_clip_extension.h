#pragma once

#include "engine/audio/audio_clip.h"

namespace EngineUtils::CustomAudioClipExtension {

class AudioClipExtension {
 public:
  // Loads at once. A missing sound leaves `clip` null.
  static void LoadAsyncCatalogAssets(engine::Ref<engine::AudioClip>& clip, std::string_view name) {
    clip = engine::AudioClip::Find(name);
  }
};

}  // namespace EngineUtils::CustomAudioClipExtension
