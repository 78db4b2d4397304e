/*
 * Keeps the running playbacks under rising numbers and submits their states to the output at the
 * end of each frame. Playbacks advance by the frame's time here, not by what the output has
 * played, so they also run and end without an output.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The pause goes into a copy, so the playback itself still counts as playing and carries on when
// the app does.
VoiceState AsHeard(const Playback& playback) {
  VoiceState state = playback.state;
  if (Application::IsPaused() && playback.IsPlaying()) state.phase = VoiceState::Phase::kPaused;
  return state;
}

}  // namespace

AudioSystem::AudioSystem() {
  if (!Settings::Current().headless) _output = OpenSoundCardOutput();
}

void AudioSystem::Add(std::shared_ptr<Playback> playback) { _playbacks[++_lastNumber] = std::move(playback); }

std::vector<std::string> AudioSystem::AudibleClipNames() const {
  std::vector<std::string> names;
  for (const auto& [number, playback] : _playbacks) {
    const VoiceState heard = AsHeard(*playback);
    if (heard.phase == VoiceState::Phase::kPlaying && heard.volume > 0) names.push_back(playback->clipName);
  }
  return names;
}

void AudioSystem::StartRecording() {
  // Assigning alone would open the new output before closing the old one.
  _output.reset();  // There is only ever one mixer.
  _output = OpenRecordingOutput(_recording);
}

// Leaves an empty vector in place, to which a recording output goes on appending.
std::vector<float> AudioSystem::TakeRecording() { return std::exchange(_recording, {}); }

void AudioSystem::Run(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  Submit(Time::RealDelta());
  // Comes after Submit, so that the output hears once that a voice is over before its number
  // disappears.
  std::erase_if(_playbacks, [](const auto& entry) { return entry.second->state.IsOver(); });
  if (Application::IsPaused()) return;
  for (const auto& [number, playback] : _playbacks) playback->Advance(Time::RealDelta());
}

// No frame may follow for as long as the app is in the background.
void AudioSystem::ApplicationPaused(bool) { Submit(0); }

// With 0 seconds the states still arrive, but a recording grows by nothing.
void AudioSystem::Submit(double seconds) {
  if (!_output) return;
  VoiceStates states;
  for (const auto& [number, playback] : _playbacks) states[number] = AsHeard(*playback);
  _output->Submit(std::move(states), seconds);
}

}  // namespace engine
