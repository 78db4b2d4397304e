/*
 * Carries voice states from the game to a mixer in one of two ways. The sound card output leaves
 * them in `_pending` for its own thread, which applies them with the real time passed. The
 * recording output updates and renders within Submit, so its length follows the frames' time and
 * not the clock.
 */
#include "engine/audio/audio_output.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The mixer is updated at least about this often, even when a slow frame submits nothing.
constexpr std::chrono::milliseconds kLongestRest(30);

class SoundCardOutput : public AudioOutput {
 public:
  void Submit(VoiceStates states, double) override {
    const std::lock_guard lock(_mutex);
    // With voices 1 and 2 pending and 2 and 3 submitted, this gives the old 1 and the new 2 and 3.
    // AudioSystem names an ended voice one last time, so losing that state would leave it
    // sounding.
    states.merge(_pending);  // Keeps the last word about voices that the newer states no longer name.
    _pending = std::move(states);
    if (!_pending.empty()) _submitted.notify_one();
  }

 private:
  void Run(std::stop_token stop) {
    const auto mixer = Mixer::OpenSoundCard();
    if (!mixer) log::Warning("No sound card: the game runs silent");
    for (auto last = Clock::now(); !stop.stop_requested();) {
      const VoiceStates changes = WaitForChanges(stop);
      const auto now = Clock::now();
      if (mixer) mixer->Update(changes, std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
  }

  VoiceStates WaitForChanges(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // Also returns on a stop request or after the rest, in which case the changes may be empty.
    _submitted.wait_for(lock, stop, kLongestRest, [this] { return !_pending.empty(); });
    return std::exchange(_pending, {});
  }

  std::mutex _mutex;
  std::condition_variable_any _submitted;
  VoiceStates _pending;
  // Declared last, so it starts once the members it uses exist, and is stopped and joined before
  // they are destroyed.
  std::jthread _thread{[this](std::stop_token stop) { Run(stop); }};
};

class RecordingOutput : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<float>& samples) : _samples(samples) {
    if (!_mixer) throw std::runtime_error("OpenAL has no loopback device");
  }

  void Submit(VoiceStates states, double seconds) override {
    _mixer->Update(states, seconds);
    const size_t start = _samples.size();
    // A frame of 1/60 second adds 735 samples for each side, 1470 floats; one of 0 seconds adds
    // none.
    _samples.resize(start + 2 * std::lround(seconds * Mixer::kLoopbackRate));
    _mixer->Render(std::span(_samples).subspan(start));
  }

 private:
  std::vector<float>& _samples;
  std::unique_ptr<Mixer> _mixer = Mixer::OpenLoopback();
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundCardOutput() { return std::make_unique<SoundCardOutput>(); }

std::unique_ptr<AudioOutput> OpenRecordingOutput(std::vector<float>& samples) {
  return std::make_unique<RecordingOutput>(samples);
}

}  // namespace engine
