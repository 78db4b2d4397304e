#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_views.h"
#include "shell/audio/audio_controller.h"

namespace EngineUtils {

// The start-up component of the first scene: prepares the process, makes the controllers that live for the whole run,
// plays the intro and moves on to the target scene.
class InitialSettings : public engine::Component {
 public:
  enum class Orientation { Landscape, Portrait };
  using Clips = std::vector<engine::Ref<engine::AudioClip>>;

  bool _multitouchInitialState = false;
  // The intro's clips, found by name.
  Clips audioFiles;
  Orientation orientation = Orientation::Landscape;
  engine::SkeletonDataAsset skeletonDataAsset;
  engine::Ref<engine::SkeletonAnimation> skeleton;
  engine::Ref<SoundManager::Audio::AudioController> audioController;
  std::string sceneToLoad = "MainMenu";
  // As days.hours.minutes.seconds.
  std::string firstNotificationInterval = "3.0.0.0";
  std::string repeatNotificationInterval = "4.0.0.0";
  // The catalogue term of the reminders' title.
  std::string locAppTitleKey;
  bool _restoreSoundVolume = false;

  // The first clip of that name, or null.
  static engine::Ref<engine::AudioClip> PlayFromList(std::string_view fileName, const Clips& list);
  static void EnableMultiTouches(bool on);
  static void SetFPS(int framesPerSecond);
  static void RestoreSoundsVolume();

 protected:
  void Created() override;
  void Start() override;

  virtual void SetAppOrientation();
  virtual void CreateLocalNotification();
  // The last step before the first frame.
  virtual void StartGame() = 0;
  virtual engine::Task SetAnimation();

  // Starts the intro on a new object at the world's origin.
  engine::SkeletonAnimation& PlayIntro(engine::Callback<engine::TrackEntry*> completed);
  void OnUserDefinedEvent(engine::TrackEntry* trackEntry, const engine::SkeletonEvent& event);
  void OnEndSkeleton(engine::TrackEntry* trackEntry);
  void MoveToTargetScene();

 private:
  static void ExceptionInLanguages();

  static void CreateSceneTransition();
  static void CreateShelfData();
  static void CreateBackgroundMusic();
  static void CreateRateUpController();
};

}  // namespace EngineUtils
