/*
 * Compares the app-wide music switch with the last state seen, once per update, and passes only
 * changes on to the jukebox.
 */
#include "shell/audio/mute_background_music_listener.h"

#include "engine/audio/jukebox.h"
#include "engine/core/object.h"
#include "shell/audio/background_music.h"

using engine::Jukebox;
using EngineUtils::SoundManager::Audio::BackgroundMusic;

void MuteBackgroundMusicListener::Created() { GetObject().KeepAcrossScenes(); }

void MuteBackgroundMusicListener::Update() {
  // _muted starts as false, so music that is already off is paused at the first update.
  if (BackgroundMusic::IsBackgroundMusicMuted() == _muted) return;
  _muted = !_muted;
  MusicMuteStatusChanged(_muted);
}

void MuteBackgroundMusicListener::MusicMuteStatusChanged(bool muted) {
  muted ? Jukebox::PauseAllMusic() : Jukebox::ResumeAllMusic();
}
