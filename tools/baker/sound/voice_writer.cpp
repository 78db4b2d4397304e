/*
 * Turns words into notes by counting steps: each word but a bar line takes one step, and times,
 * chords and velocities are worked out from that count. A struck note starts without its length,
 * and Hold adds to it step by step while it is held. Options should be set before the first word,
 * because a later change of steps, for example, would shift the beat of the steps already counted.
 */
#include "sound/voice_writer.h"

#include <cmath>
#include <stdexcept>

#include "core/files.h"

namespace baker {
namespace {

// Leaning on the beat keeps a tune from sounding like a machine.
constexpr int kDownbeatVelocity = 88;
constexpr int kBeatVelocity = 82;
constexpr int kOffbeatVelocity = 74;

constexpr std::string_view kChordSymbols = "123456789RF";

}  // namespace

void VoiceWriter::SetOption(const std::string& name, const std::string& value) {
  const std::map<std::string, double*> numbers = {
      {"steps", &_stepsPerBeat},  {"hold", &_hold},         {"swing", &_swing},   {"strum", &_strum},
      {"transpose", &_transpose}, {"level", &_voice.level}, {"pan", &_voice.pan}, {"reverb", &_voice.reverb}};
  if (name == "floor") {
    _floor = ParsePitch(value);
  } else if (numbers.contains(name)) {
    *numbers.at(name) = std::stod(value);
  } else {
    throw std::runtime_error("a voice has no option '" + name + "'");
  }
}

void VoiceWriter::Write(const std::string& word) {
  if (word == "|") {
    // Tests the count from the start of the voice: with four beats to a bar and one step per beat,
    // a bar line fits after 0, 4 or 8 steps.
    if (!OnBarLine()) throw std::runtime_error("a bar is too long or too short");
    return;
  }
  // Notes from this index on are still held. A rest moves it past the last note, so Hold finds
  // none; a strike moves it to the first of its own tones; "-" leaves it alone.
  if (word != "-") _firstHeldNote = _voice.notes.size();
  if (word != "-" && word != ".") Strike(word);
  Hold();
  ++_step;
}

void VoiceWriter::Hold() {
  for (size_t i = _firstHeldNote; i < _voice.notes.size(); ++i) _voice.notes[i].length += SoundingSecondsOfStep();
}

void VoiceWriter::Strike(const std::string& tones) {
  double delay = 0;
  for (const std::string& tone : Split(tones, '+')) {
    const auto glide = Split(tone, '>');
    if (glide.empty()) throw std::runtime_error("'" + tones + "' lacks a pitch");
    // Strummed tones start one after another but end together. With a strum of 0.03 the second
    // starts 0.03 s late with length -0.03, and a sounding step of 0.5 s brings it to 0.47.
    _voice.notes.push_back(
        {SecondsAt(_step) + delay, -delay, PitchOf(glide.front()), PitchOf(glide.back()), Velocity()});
    delay += _strum;
  }
}

int VoiceWriter::PitchOf(const std::string& tone) const {
  if (tone.size() != 1 || kChordSymbols.find(tone[0]) == tone.npos) return ParsePitch(tone) + _transpose;
  // Finds the first chord after this beat; the one before it is in force. With chords on beats 0,
  // 2 and 3, beat 2 finds the one on 3 and steps back to 2. If none has begun yet, there is
  // nothing to step back to.
  const auto nextChord = _arrangement.chords.upper_bound(_step / _stepsPerBeat);
  if (nextChord == _arrangement.chords.begin()) throw std::runtime_error("'" + tone + "' needs chords");
  return std::prev(nextChord)->second.Tone(tone[0], _floor) + _transpose;
}

int VoiceWriter::Velocity() const {
  if (OnBarLine()) return kDownbeatVelocity;
  return std::fmod(_step, _stepsPerBeat) == 0 ? kBeatVelocity : kOffbeatVelocity;
}

bool VoiceWriter::OnBarLine() const { return std::fmod(_step, _stepsPerBeat * _arrangement.beatsPerBar) == 0; }

double VoiceWriter::SecondsAt(int step) const {
  // Swing delays the odd steps by a share of a step. At tempo 120 with two steps per beat and a
  // swing of 0.2, step 1 falls at 0.3 s and not 0.25, while step 2 stays at 0.5.
  return (step + step % 2 * _swing) / _stepsPerBeat * 60 / _arrangement.tempo;
}

}  // namespace baker
