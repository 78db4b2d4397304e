#include "scenes/developer/audio_scenes.h"

#include "scenes/developer/workbench.h"
#include "shell/audio/audio_test_controls.h"

using namespace engine;
using namespace EngineUtils::SoundManager::Audio;

void BuildAudioTestScene() {
  Object& canvas = AddWorkbench("Audio test");
  auto& test = canvas.Add<TestAudio>();
  AddWorkbenchButton(canvas, "Menu melody", {0, 70}, {test, &TestAudio::PlayMenuBgMusic});
  AddWorkbenchButton(canvas, "Game test", {0, -70}, {test, &TestAudio::ChangeSceneToGame});
}

void BuildGameTestScene() {
  Object& canvas = AddWorkbench("Game test");
  auto& test = canvas.Add<TestGameAudio>();
  for (const char* clip : {"sounds/piece-right", "sounds/piece-wrong", "sounds/pack-open", "sounds/level-end"}) {
    test.sounds.push_back(AudioClip::Load(clip));
  }
  AddWorkbenchButton(canvas, "Game melody", {0, 140}, {test, &TestGameAudio::PlayGameBgMusic});
  AddWorkbenchButton(canvas, "Menu melody", {0, 0}, {test, &TestGameAudio::PlayMenuBgMusic});
  AddWorkbenchButton(canvas, "Random effect", {0, -140}, {test, &TestGameAudio::PlayRandomSoundEffect});
}
