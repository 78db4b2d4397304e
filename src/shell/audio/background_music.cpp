/*
 * Switches between a menu and a game melody on one controller, which Start takes from
 * AudioManager. The static codes of the two melodies carry the state from call to call. The menu
 * melody is paused and keeps its code, while the game melody is stopped and gets a new one.
 */
#include "shell/audio/background_music.h"

#include "shell/audio/audio_manager.h"

namespace EngineUtils::SoundManager::Audio {

using namespace engine;

void BackgroundMusic::Start() {
  if (!iMusicPlayer) iMusicPlayer = AudioManager::audioController;
  if (!iAudioController) iAudioController = AudioManager::audioController;
  if (!_instance) _instance = this;
}

void BackgroundMusic::MuteBackgroundMusic(bool mute) {
  if (!iAudioController) return;
  iAudioController->SetMusicEnabled(!mute);
  // Reads the setting back, so that listeners hear what the controller holds and not what was
  // asked of it.
  SoundEndableSwitched(iAudioController->IsMusicEnabled());
}

// Without a controller the music counts as not muted.
bool BackgroundMusic::IsBackgroundMusicMuted() { return iAudioController && !iAudioController->IsMusicEnabled(); }

void BackgroundMusic::SetVolume(float value) {
  if (iAudioController) iAudioController->SetMusicVolume(value);
}

void BackgroundMusic::SoundVolume(float value) {
  if (iAudioController) iAudioController->SetSoundVolume(value);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(Ref<AudioClip> music) {
  if (!iMusicPlayer) return;
  if (music) menuMelody = music;
  if (!menuMelody) return;
  // The code is kept after the stop. It no longer counts as playing, so the next game melody
  // starts afresh.
  iMusicPlayer->StopPlayingMusicClip(gameBgMusicID);
  // The menu melody was paused, not stopped, so its code is still good and the music goes on from
  // there.
  if (menuBgMusicID != kNoMusic) return iMusicPlayer->ResumeClipIfInPause(menuBgMusicID);
  menuBgMusicID = iMusicPlayer->PlayMusicClip(menuMelody);
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(std::string_view pathToMenuMelodyFromResources) {
  PlayMainMenuBackgroundMusic(AudioClip::Find(pathToMenuMelodyFromResources));
}

void BackgroundMusic::PlayGameBackgroundMusic(Ref<AudioClip> g_melody) {
  if (!iMusicPlayer) return;
  if (g_melody) gameMelody = g_melody;
  if (!gameMelody) return;
  iMusicPlayer->PausePlayingClip(menuBgMusicID);
  // A second call while the game melody is playing must not start another copy over it.
  if (!iMusicPlayer->IsMusicClipCodePlaying(gameBgMusicID)) gameBgMusicID = iMusicPlayer->PlayMusicClip(gameMelody);
}

void BackgroundMusic::PlayGameBackgroundMusic(std::string_view pathToGameMelodyFromResources) {
  PlayGameBackgroundMusic(AudioClip::Find(pathToGameMelodyFromResources));
}

void BackgroundMusic::PauseAllBackgroundMusics() {
  if (!iMusicPlayer) return;
  iMusicPlayer->PausePlayingClip(menuBgMusicID);
  iMusicPlayer->PausePlayingClip(gameBgMusicID);
}

}  // namespace EngineUtils::SoundManager::Audio
