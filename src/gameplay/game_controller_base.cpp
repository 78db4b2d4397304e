/*
 * Starts a level's music, records its completion and leads back to the gallery. The end of a level
 * and the back button both work on the one popup that outlives the level, so _isLeaving keeps an
 * ending that comes during the exit from showing it.
 */
#include "gameplay/game_controller_base.h"

#include "engine/audio/jukebox.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/store/prefs.h"
#include "gameplay/final_popup_controller.h"
#include "services/rate_us.h"
#include "shell/audio/audio_clip_extensions.h"
#include "shell/audio/background_music.h"
#include "shell/audio/button_click_handler.h"
#include "shell/scene_transition.h"

using namespace engine;
using EngineUtils::SoundManager::Audio::BackgroundMusic;

namespace {
constexpr float kMusicVolume = 0.5f;
}

void GameControllerBase::Created() {
  Instance = this;
  // Comes before the checks, so earlier music stops even if this level has none or music is muted.
  Jukebox::StopAllMusic();
  if (gameSounds && !BackgroundMusic::IsBackgroundMusicMuted()) {
    AudioClipExtensions::PlayMusic(gameSounds->gameBackgroundMusic, kMusicVolume, /*loop=*/true);
  }
}

void GameControllerBase::Destroyed() {
  // Keeps a late call to PlayEndGameSound silent once the level is gone.
  _isDestroyed = true;
  if (gameSounds) AudioClipExtensions::Stop(gameSounds->endGameSound);
}

void GameControllerBase::BackButtonClick(bool /*quitToCategoryMenu*/) {
  // The back key gets past the overlay of a move that next or replay has set off, and that move goes on.
  if (EngineUtils::SceneTransition::_instance()->IsMoving()) return;
  // EndGameHandler reads this while the level is still fading out.
  _isLeaving = true;
  OpenScene("Gallery");
  ButtonClickHandler::Instance->PlayClickButtonSound();
  FinalPopupController& popup = *FinalPopupController::Instance;
  popup.CancelNextLevel();
  // Started on the popup, which is kept across scenes, and not on this controller, which belongs
  // to the level.
  popup.StartTask(popup.HideFinalPopup());
}

void GameControllerBase::OpenScene(const std::string& sceneName) {
  EngineUtils::SceneTransition::_instance()->LoadSceneWithTransition(sceneName);
}

void GameControllerBase::EndGameHandler() {
  // Written before the check for leaving, so a level finished on the way out still counts.
  Prefs::SetInt(Scenes::ActiveName(), 1);
  if (const auto rateUs = EngineUtils::RateUs::instance) {
    log::Info("Incrementing score: ");
    rateUs->IncreamentScore(1);
  }
  // The popup outlives the level: shown while the level fades out, it would stay on top of the gallery.
  if (_isLeaving) return;
  FinalPopupController& popup = *FinalPopupController::Instance;
  popup.StartTask(popup.ShowFinalPopup());
}

void GameControllerBase::PlayEndGameSound() {
  if (gameSounds && !_isDestroyed) AudioClipExtensions::PlaySoundIfNotPlaying(gameSounds->endGameSound);
}

Task GameControllerBase::PlayEndGameSoundAsync() {
  PlayEndGameSound();
  while (IsEndGameSoundPlaying()) co_await NextFrame();
}

bool GameControllerBase::IsEndGameSoundPlaying() const {
  // No sounds, or no entry for the clip, counts as not playing, so PlayEndGameSoundAsync completes
  // without waiting.
  const auto entry = gameSounds ? Jukebox::Find(gameSounds->endGameSound) : nullptr;
  return entry && entry->IsPlaying();
}
