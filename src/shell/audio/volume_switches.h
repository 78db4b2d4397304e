#pragma once

namespace EngineUtils::SoundManager::Audio {

// What the parents' two sound switches reach, as a volume of 0 or 1. Start-up applies the stored ones the same way.

// The jukebox's music, and the app-wide music switch.
void ApplyMusicVolume(float volume);
// The jukebox's sounds and interface sounds.
void ApplyEffectsVolume(float volume);

}  // namespace EngineUtils::SoundManager::Audio
