/*
 * Passes a volume on to the jukebox, and for music also sets the app-wide switch.
 */
#include "shell/audio/volume_switches.h"

#include "engine/audio/jukebox.h"
#include "shell/audio/background_music.h"

namespace EngineUtils::SoundManager::Audio {

using engine::Jukebox;

void ApplyMusicVolume(float volume) {
  Jukebox::SetVolume(Jukebox::kMusic, volume);
  // Only a volume of exactly 0 mutes; 0.1 leaves the music switched on.
  BackgroundMusic::MuteBackgroundMusic(volume == 0);
}

void ApplyEffectsVolume(float volume) {
  Jukebox::SetVolume(Jukebox::kSounds, volume);
  Jukebox::SetVolume(Jukebox::kUiSounds, volume);
}

}  // namespace EngineUtils::SoundManager::Audio
