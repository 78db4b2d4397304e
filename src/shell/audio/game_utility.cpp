/*
 * Gives static access to one shared audio player and makes shuffled index lists.
 */
#include "shell/audio/game_utility.h"

#include <numeric>

#include "shell/audio/audio_manager.h"

using namespace engine;
using namespace EngineUtils::SoundManager::Audio;

Ref<IAudioPlayer> GameUtility::GetAudioPlayer() {
  // A new controller is stored in AudioManager too, so that the music code finds the same one.
  if (!AudioManager::audioController) AudioManager::audioController = AudioController::Create();
  if (!audioPlayer) audioPlayer = AudioManager::audioController;
  return audioPlayer;
}

int GameUtility::PlayAudioClip2D(Ref<AudioClip> audioClip, bool looped) {
  return GetAudioPlayer()->PlayAudioClip2D(audioClip, 1, looped);
}

void GameUtility::StopAudioClip2D(int clipId) { GetAudioPlayer()->StopPlayingClip(clipId); }

std::vector<int> GameUtility::CreatingArrayWithShuffledIndices(int length) {
  std::vector<int> indices(length);
  // Length 4 gives 0, 1, 2, 3 before the shuffle, so each index occurs exactly once.
  std::iota(indices.begin(), indices.end(), 0);
  ShuffleElementsInArray(indices);
  return indices;
}
