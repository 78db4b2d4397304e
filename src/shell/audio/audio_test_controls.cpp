/*
 * Connects the test buttons to the shared background music and audio player. The effect button
 * relies on Start having fetched the player first.
 */
#include "shell/audio/audio_test_controls.h"

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "shell/audio/background_music.h"
#include "shell/audio/game_utility.h"

namespace EngineUtils::SoundManager::Audio {

using namespace engine;

void TestAudio::PlayMenuBgMusic() { BackgroundMusic::PlayMainMenuBackgroundMusic(); }
void TestAudio::ChangeSceneToGame() { Scenes::Load("GameTest"); }

void TestGameAudio::Start() { audioPlayer = GameUtility::GetAudioPlayer(); }
void TestGameAudio::PlayGameBgMusic() { BackgroundMusic::PlayGameBackgroundMusic(); }
void TestGameAudio::PlayMenuBgMusic() { BackgroundMusic::PlayMainMenuBackgroundMusic(); }

void TestGameAudio::PlayRandomSoundEffect() {
  // With no sounds there is no index to draw. The upper bound is the size, so it has to be
  // exclusive: three sounds give 0, 1 or 2.
  if (!sounds.empty()) audioPlayer->PlayAudioClip2D(sounds[Random::Range(0, int(sounds.size()))]);
}

}  // namespace EngineUtils::SoundManager::Audio
