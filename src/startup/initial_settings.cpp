/*
 * Prepares the process in Created and Start, then leaves the rest to callbacks from the intro.
 * Start sets touch and frame rate, starts the intro routine, makes the controllers and ends with
 * the subclass's StartGame. When the intro completes, OnEndSkeleton calls MoveToTargetScene, which
 * hands over to SceneTransition. A subclass that overrides SetAnimation can give PlayIntro another
 * callback and so decide for itself when to move.
 */
#include "startup/initial_settings.h"

#include <algorithm>

#include "engine/audio/jukebox.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/auto_rotation.h"
#include "engine/input/input.h"
#include "engine/locale/catalogue.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/volume_switches.h"
#include "shell/scene_transition.h"
#include "toolkit/app_player_prefs.h"

namespace EngineUtils {

using namespace engine;
using namespace SoundManager::Audio;
using namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kIntroTrack = 1;

}  // namespace

void InitialSettings::Created() {
  // Added here because Start reads AudioManager::audioController.
  GetObject().Add<AudioManager>();
  ExceptionInLanguages();
}

void InitialSettings::Start() {
  EnableMultiTouches(_multitouchInitialState);
  SetFPS(kFramesPerSecond);
  audioController = AudioManager::audioController;
  // Ahead of the intro as well as after it, so that a muted app starts in silence.
  if (_restoreSoundVolume) RestoreSoundsVolume();
  StartRoutine(SetAnimation());
  SetAppOrientation();
  CreateSceneTransition();
  CreateShelfData();
  CreateLocalNotification();
  CreateBackgroundMusic();
  CreateRateUpController();
  StartGame();
}

void InitialSettings::ExceptionInLanguages() {
  const std::string_view culture = locale::CurrentCulture().threeLetterIsoLanguageName;
  const std::string deviceLanguage = locale::DeviceLanguage();
  log::Info("Culture: {}", culture);
  log::Info("Device language: {}", deviceLanguage);
  if (deviceLanguage == "Unknown") return;
  // SerboCroatian is stored as Croatian. The culture test comes second so that fil replaces
  // whatever the device language has just set.
  locale::SetCurrentLanguage(deviceLanguage == "SerboCroatian" ? "Croatian" : deviceLanguage);
  if (culture == "fil") locale::SetCurrentLanguage("Tagalog");
}

void InitialSettings::EnableMultiTouches(bool on) { Input::SetMultiTouchEnabled(on); }
void InitialSettings::SetFPS(int framesPerSecond) { Time::SetTargetFrameRate(framesPerSecond); }

void InitialSettings::SetAppOrientation() {
  const bool landscape = orientation == Orientation::Landscape;
  AutoRotation& rotation = AutoRotation::Current();
  rotation.toLandscapeLeft = rotation.toLandscapeRight = landscape;
  rotation.toPortraitUpsideDown = !landscape;
}

void InitialSettings::RestoreSoundsVolume() {
  // With nothing stored yet, both volumes come out as 1.
  ApplyMusicVolume(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::MusicVolume, 1));
  ApplyEffectsVolume(AppPlayerPrefs::GetFloat(AppSection::Core, AppStorageKey::SfxVolume, 1));
}

Task InitialSettings::SetAnimation() {
  skeleton = PlayIntro({*this, &InitialSettings::OnEndSkeleton});
  Jukebox::Play(Jukebox::kSounds, PlayFromList("bg", audioFiles));
  co_await NextFrame();
}

SkeletonAnimation& InitialSettings::PlayIntro(Callback<TrackEntry*> completed) {
  auto& intro = Object::Create("intro").Add<SkeletonAnimation>();
  intro.Initialize(skeletonDataAsset);
  // Subscribed before the animation is set, so that sound events at its very start are not missed.
  intro.skeleton.userEvent.Add(*this, &InitialSettings::OnUserDefinedEvent);
  intro.skeleton.SetAnimation(kIntroTrack, "intro", false).completed.Add(std::move(completed));
  return intro;
}

Ref<AudioClip> InitialSettings::PlayFromList(std::string_view fileName, const Clips& list) {
  // Empty slots in the list are skipped rather than dereferenced.
  const auto found = std::ranges::find_if(list, [&](const auto& clip) { return clip && clip->name == fileName; });
  return found == list.end() ? nullptr : *found;
}

void InitialSettings::OnUserDefinedEvent(TrackEntry*, const SkeletonEvent& event) {
  if (event.name != "sound") return;
  // Cuts off the last extension: door.open.wav gives door.open. Without a dot, rfind returns npos
  // and the whole name is kept.
  const std::string clipName = event.stringValue.substr(0, event.stringValue.rfind('.'));
  // They fade like music but are heard as effects, so either of the parents' switches silences them.
  Jukebox::Play(Jukebox::kMusic, PlayFromList(clipName, audioFiles), {.volume = Jukebox::Volume(Jukebox::kSounds)});
}

void InitialSettings::OnEndSkeleton(TrackEntry* trackEntry) {
  // Removed so that a second completion of the same track can't ask for another move.
  if (trackEntry) trackEntry->completed.Remove(*this, &InitialSettings::OnEndSkeleton);
  if (_restoreSoundVolume) RestoreSoundsVolume();
  MoveToTargetScene();
}

void InitialSettings::MoveToTargetScene() {
  const Ref<SceneTransition> transition = SceneTransition::_instance();
  // Runs on this component and so ends with its scene; by then Cover has given the loading and the
  // fade-out to the controller.
  if (transition) StartRoutine(transition->LoadSceneAsyncWithTransition(sceneToLoad));
}

}  // namespace EngineUtils
