/*
 * Renders one voice into a stereo wave with FluidSynth and a SoundFont. The voice's notes become
 * key presses and releases sorted by frame, and the synthesizer takes turns between rendering up
 * to the next event and sending it, so the frames rendered serve as the clock. PlayOnSoundFont
 * makes a new synthesizer for each call, so no ringing note or controller setting passes from one
 * voice to the next.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "sound/instruments.h"

namespace baker {
namespace {

const std::string kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kDrumChannel = 9;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;
constexpr int kHighestValue = 127;

struct KeyEvent {
  int pitch;
  int velocity;  // 0 lets the key go.
};

// A note that is held into the next one of its pitch ends there, or letting its key go would silence both.
std::multimap<size_t, KeyEvent> EventsByFrame(const Voice& voice, const Wave& wave) {
  // Events on one frame keep their order of insertion. With notes sorted by start, a key is thus
  // let go before it is struck again.
  std::multimap<size_t, KeyEvent> events;
  for (auto note = voice.notes.begin(); note != voice.notes.end(); ++note) {
    const auto next = std::find_if(note + 1, voice.notes.end(), [&](const Note& n) { return n.pitch == note->pitch; });
    const double end = note->start + note->length;
    events.insert({wave.FramesIn(note->start), {note->pitch, note->velocity}});
    events.insert({wave.FramesIn(next == voice.notes.end() ? end : std::min(end, next->start)), {note->pitch, 0}});
  }
  return events;
}

class Synthesizer {
 public:
  Synthesizer() {
    static std::mutex startUp;  // FluidSynth's one-time set-up is not safe on several threads.
    const std::lock_guard lock(startUp);
    _settings.reset(new_fluid_settings());
    Configure();
    _synth.reset(new_fluid_synth(_settings.get()));
    if (fluid_synth_sfload(_synth.get(), kSoundFont.c_str(), 1) < 0) throw std::runtime_error("no " + kSoundFont);
  }

  void Play(const Voice& voice, Wave& wave) {
    const int channel = voice.instrument.kind == Instrument::kDrums ? kDrumChannel : 0;
    fluid_synth_program_change(_synth.get(), channel, voice.instrument.program);
    // Maps -1 to 0, the middle to 64 (63.5 + 0.5) and 1 to 127, as 127.5 loses its fraction.
    fluid_synth_cc(_synth.get(), channel, kPanController, (voice.pan + 1) / 2 * kHighestValue + 0.5);
    fluid_synth_cc(_synth.get(), channel, kReverbController, voice.reverb * kHighestValue);
    for (const auto& [frame, key] : EventsByFrame(voice, wave)) {
      // A note may end after the wave does, and rendering must stop where the buffers end.
      RenderUpTo(std::min(frame, wave.Frames()), wave);
      fluid_synth_noteon(_synth.get(), channel, key.pitch, key.velocity);
    }
    RenderUpTo(wave.Frames(), wave);
  }

 private:
  void Configure() {
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(_settings.get(), "synth.polyphony", 64);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(_settings.get(), "synth.reverb.width", 0.9);
  }

  // Goes on from where the last call stopped. `frame` must not lie before that, or the unsigned
  // difference wraps round; the sorted events see to it.
  void RenderUpTo(size_t frame, Wave& wave) {
    fluid_synth_write_float(_synth.get(), frame - _rendered, wave.channels[0].data(), _rendered, 1,
                            wave.channels[1].data(), _rendered, 1);
    _rendered = frame;
  }

  // Declared before the synthesizer and so destroyed after it, as the synthesizer uses the
  // settings while it lives.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
  size_t _rendered = 0;
};

}  // namespace

void PlayOnSoundFont(const Voice& voice, Wave& wave) { Synthesizer().Play(voice, wave); }

}  // namespace baker
