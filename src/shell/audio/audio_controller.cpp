/*
 * Plays music, flat sounds and positioned sounds through audio sources on one lasting object.
 * Starting a clip makes a source, clears out entries that have ended, and files the new one in
 * sourceMedia under a fresh code. Stopping, pausing and moving take that code and do nothing when
 * it is unknown. After Dispose the presenter is null, so no clip may be started.
 */
#include "shell/audio/audio_controller.h"

#include <list>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/service.h"

namespace EngineUtils::SoundManager::Audio {

using namespace engine;

namespace {

constexpr const char* kAudioObjectName = "AUDIO";
constexpr float kFlatMinDistance = 0.06f;
constexpr float kSpatialMinDistance = 0.4f;
constexpr float kPitchSpread = 0.1f;
constexpr float kPositionTolerance = 0.00001f;
constexpr int kMusicPriority = 0;

// One unreadable setting must not leave the whole app without its audio controller.
template <class T>
SavableValue<T> LoadSetting(const std::string& name, T defaultValue) {
  // For "soundVolume" the key is "SoundManager.Audio.AudioController.soundVolume". Changing the
  // prefix would lose the settings users have already saved.
  const std::string key = "SoundManager.Audio.AudioController." + name;
  try {
    return {key, defaultValue};
  } catch (const std::runtime_error& error) {
    log::Warning("The setting {} is {}; it goes back to its default", key, error.what());
    // The key must go before the second try, which would otherwise meet the same unreadable value
    // and throw out of the constructor.
    Prefs::DeleteKey(key);
    return {key, defaultValue};
  }
}

// The object outlives its scene, so a controller made later finds and shares it instead of adding
// a second one.
AudioPresenter& FindOrCreatePresenter() {
  if (Object* object = Scenes::FindObject(kAudioObjectName)) return object->Get<AudioPresenter>();
  log::Info("AUDIO NOT FOUND");
  return Object::Create(kAudioObjectName).Add<AudioPresenter>();
}

}  // namespace

// A list keeps its elements in place as it grows, so references returned earlier stay valid; a
// vector could move them.
AudioController& AudioController::Create() { return Service<std::list<AudioController>>().emplace_back(); }

AudioController::AudioController()
    : soundEnabled(LoadSetting("soundEnabled", true)),
      musicEnabled(LoadSetting("musicEnabled", true)),
      soundVolume(LoadSetting("soundVolume", 1.f)),
      musicVolume(LoadSetting("musicVolume", 1.f)),
      presenter(FindOrCreatePresenter()) {
  presenter->AudioListener = Scenes::Find<AudioListener>();
}

void AudioController::SmartDestroy(auto target) {
  if (target) target->Destroy();
}

void AudioController::AudioSourceData::Release() const {
  if (Source) Source->Stop();
  // A positioned source has a child object of its own, which is destroyed whole. A flat source is
  // a component on the shared object, so only the component may go.
  Is3Dsound ? SmartDestroy(CachedTransform) : SmartDestroy(Source);
}

void AudioController::Dispose() {
  // The entries need no Release here, because their sources sit on the presenter's object or its
  // children and go with it.
  sourceMedia.clear();
  if (presenter) SmartDestroy(&presenter->GetObject());
  presenter = nullptr;
}

int AudioController::PlayAudioClip2D(Ref<AudioClip> clip, float volumeProportion, bool looped) {
  return Play(clip, volumeProportion, {.Source = AddFlatSource(looped)});
}

int AudioController::PlayMusicClip(Ref<AudioClip> clip, float volumeProportion) {
  AudioSource& source = AddFlatSource(true);
  source.priority = kMusicPriority;
  log::Info("musicVolume.Value: {}", MusicVolume());
  return Play(clip, volumeProportion, {.Source = source, .IsMusic = true});
}

int AudioController::PlayAudioClip3D(Ref<AudioClip> clip, Vec2 position, float maxSoundDistance, float volumeProportion,
                                     bool looped) {
  Object& object = presenter->GetObject().AddChild("Audio 3D source");
  object.SetPosition(position);
  auto& source = object.Add<AudioSource>();
  source.loop = looped;
  source.spatial = true;
  // The pitch falls between 0.9 and 1.1, so the same clip varies a little from one play to the
  // next.
  source.pitch = 1 + Random::Range(-kPitchSpread, kPitchSpread);
  source.minDistance = kSpatialMinDistance;
  source.maxDistance = maxSoundDistance;
  return Play(clip, volumeProportion,
              {.Source = source, .Is3Dsound = true, .SourceRequestedPos = position, .CachedTransform = object});
}

AudioSource& AudioController::AddFlatSource(bool looped) {
  auto& source = presenter->GetObject().Add<AudioSource>();
  source.loop = looped;
  source.minDistance = kFlatMinDistance;
  return source;
}

// The new source is not yet in the map during the scan, so it cannot be taken for one that has
// ended. Codes start at 1, which leaves 0 free. The type and the clamped volume must be in the
// data before VolumeOf reads them.
int AudioController::Play(Ref<AudioClip> clip, float volumeProportion, AudioSourceData data) {
  ScanForEndedSources();
  data.AudioCode = ++audioCodeIndex;
  data.RequestedVolume = Clamp01(volumeProportion);
  data.Source->clip = clip;
  data.Source->volume = VolumeOf(data);
  data.Source->Play();
  sourceMedia[data.AudioCode] = data;
  return data.AudioCode;
}

void AudioController::ScanForEndedSources() {
  std::erase_if(sourceMedia, [](const auto& entry) {
    const AudioSourceData& data = entry.second;
    // A paused source is not playing either, so the flag keeps it from being removed. A source
    // destroyed elsewhere counts as ended. This runs only when a clip is started, so a finished
    // source stays until then.
    const bool ended = !data.OnPause && !data.IsPlaying();
    if (ended) data.Release();
    return ended;
  });
}

void AudioController::StopPlayingClip(int audioCode) {
  // Extracting an unknown code gives an empty node, so stopping a clip twice does nothing the
  // second time.
  if (const auto removed = sourceMedia.extract(audioCode)) removed.mapped().Release();
}

void AudioController::SetPaused(int audioCode, bool paused) {
  if (!sourceMedia.contains(audioCode)) return;
  AudioSourceData& data = sourceMedia.at(audioCode);
  data.OnPause = paused;
  if (data.Source) paused ? data.Source->Pause() : data.Source->UnPause();
}

bool AudioController::IsAudioClipCodePlaying(int audioCode) const {
  return sourceMedia.contains(audioCode) && sourceMedia.at(audioCode).IsPlaying();
}

// The listener is that of the scene the controller was made in, and goes with it.
void AudioController::SetAudioListenerToPosition(Vec2 position) {
  if (!presenter->AudioListener) presenter->AudioListener = Scenes::Find<AudioListener>();
  if (presenter->AudioListener) presenter->AudioListener->GetObject().SetPosition(position);
}

void AudioController::SetSourcePositionTo(int audioCode, Vec2 destinationPos) {
  if (!sourceMedia.contains(audioCode)) return;
  AudioSourceData& data = sourceMedia.at(audioCode);
  if (!data.Is3Dsound) return log::Error("try control 2d sound as 3d sound");
  // The distance is measured from the last position applied, not the last one asked for, so a run
  // of tiny moves still takes effect once it adds up.
  if (glm::distance(destinationPos, data.SourceRequestedPos) < kPositionTolerance) return;
  data.SourceRequestedPos = destinationPos;
  data.CachedTransform->SetPosition(destinationPos);
}

void AudioController::Switch(SavableValue<bool>& setting, bool on) {
  if (setting.Value() == on) return;
  setting.SetValue(on);
  ApplyVolumes();
}

void AudioController::SetVolume(SavableValue<float>& setting, float volume) {
  setting.SetValue(Clamp01(volume));
  ApplyVolumes();
}

void AudioController::ApplyVolumes() {
  // Paused clips are updated too, so they resume at the current volume.
  for (const auto& [code, data] : sourceMedia) {
    if (data.Source) data.Source->volume = VolumeOf(data);
  }
}

// A requested 0.5 with a sound volume of 0.8 gives 0.4. Switching off gives 0 without stopping the
// clip, which runs on silently and is heard again when switched back on.
float AudioController::VolumeOf(const AudioSourceData& data) const {
  if (data.IsMusic) return IsMusicEnabled() ? data.RequestedVolume * MusicVolume() : 0;
  return IsSoundEnabled() ? data.RequestedVolume * SoundVolume() : 0;
}

}  // namespace EngineUtils::SoundManager::Audio
