/*
 * Holds the looping music and the end sound that GameControllerBase plays.
 */
#pragma once

#include "engine/audio/audio_clip.h"

struct GameSoundsScriptableObject {
  engine::Ref<engine::AudioClip> gameBackgroundMusic;
  engine::Ref<engine::AudioClip> endGameSound;
};
