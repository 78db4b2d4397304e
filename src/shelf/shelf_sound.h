#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/jukebox.h"
#include "engine/core/object.h"

namespace EngineUtils::Shelf {

// The object's audio source, added when it has none. It follows the parents' switch for sound effects.
inline engine::AudioSource& EffectSourceOf(engine::Object& object) {
  auto* found = object.Find<engine::AudioSource>();
  engine::AudioSource& source = found ? *found : object.Add<engine::AudioSource>();
  source.volume = engine::Jukebox::Volume(engine::Jukebox::kSounds);
  return source;
}

}  // namespace EngineUtils::Shelf
