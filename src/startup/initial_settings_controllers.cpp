// The controllers that start-up makes for the whole run.

#include "shell/audio/background_music.h"
#include "shell/scene_transition.h"
#include "startup/initial_settings.h"

namespace EngineUtils {

using namespace engine;

namespace {

// Null when an object of that name exists already.
template <class T>
T* CreateOnce(const char* objectName) {
  return Scenes::FindObject(objectName) ? nullptr : &Object::Create(objectName).Add<T>();
}

}  // namespace

void InitialSettings::CreateSceneTransition() {
  if (!Scenes::FindObject(SceneTransition::kObjectName)) SceneTransition::CreateFromResource();
}

void InitialSettings::CreateBackgroundMusic() {
  CreateOnce<SoundManager::Audio::BackgroundMusic>("[Background Music Controller]");
}

}  // namespace EngineUtils
