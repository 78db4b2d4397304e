#pragma once

#include "sound/score.h"

namespace baker {

// Each plays the voice into `wave`, which is silent and long enough, at no particular loudness.
void PlayOnSoundFont(const Voice& voice, Wave& wave);
void PlayWhistle(const Voice& voice, Wave& wave);
void PlayAir(const Voice& voice, Wave& wave);

}  // namespace baker
