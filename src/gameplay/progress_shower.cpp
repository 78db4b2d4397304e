/*
 * Turns scratch progress into brush sound and a single report to the level. Progress events store
 * the percentage and Update judges it, so lifting the finger counts even when no new progress
 * arrives.
 */
#include "gameplay/progress_shower.h"

#include <cmath>

#include "gameplay/game_controller_base.h"
#include "shell/audio/audio_clip_extensions.h"

void ProgressShower::Start() { EraseProgress->OnProgress.Add(*this, &ProgressShower::OnEraseProgress); }

void ProgressShower::OnEraseProgress(float progress) {
  _progress = std::nearbyint(progress * 100);
  if (_progress == _eraseProgress) return;
  _eraseProgress = _progress;
  if (source->IsPlaying()) return;
  source->enabled = true;
  source->Play();
}

void ProgressShower::Update() {
  // At 95 percent the stage waits for the finger to lift; at 100 it ends regardless.
  const bool isEnough = _progress >= 100 || (_progress >= targetProgress && !EraseProgress->card->IsHeld());
  if (_completed || !isEnough) return;
  _completed = true;
  EraseProgress->OnProgress.Remove(*this, &ProgressShower::OnEraseProgress);
  AudioClipExtensions::PlaySound(scratchCompleteSound);
  GameControllerBase::Instance->RemoveCurrentObject(GetObject());
}
